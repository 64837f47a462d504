#pragma once
// AutoCAD and MicroStation on Windows: the running instances, reached through their
// automation interfaces by late binding.

#ifdef _WIN32

#include <chrono>
#include <memory>

#include "hosts/cad_host.h"

namespace lark::com {

class Apartment;

class ComCadHost : public CadHost {
  public:
    ComCadHost(unsigned codePage, std::chrono::milliseconds busyLimit);
    ~ComCadHost() override;
    std::unique_ptr<AcadApplication> attachAutoCad(std::string_view className) override;
    std::unique_ptr<MstnApplication> attachMicroStation() override;

  private:
    std::shared_ptr<Apartment> apartment();
    unsigned codePage_;
    std::chrono::milliseconds busyLimit_;
    std::shared_ptr<Apartment> apartment_;
};

}  // namespace lark::com

#endif
