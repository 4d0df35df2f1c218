// The generated text must not depend on the host's C locale: a host that
// sets a locale with a decimal comma still gets "0.500000" in Properties.
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "support/Golden.h"
#include "support/ShaderLabTestSupport.h"

namespace {

// Sets LC_ALL to the first installed locale that writes a decimal comma
// and restores the previous locale when done.
class CCommaLocale {
 public:
  CCommaLocale() {
    const char* current = std::setlocale(LC_ALL, nullptr);
    previous = current != nullptr ? current : "C";
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8",
                             "nl_NL.UTF-8", "ru_RU.UTF-8", "es_ES.UTF-8", "it_IT.UTF-8"}) {
      if (std::setlocale(LC_ALL, name) != nullptr && std::localeconv()->decimal_point[0] == ',') {
        active = true;
        return;
      }
    }
    std::setlocale(LC_ALL, previous.c_str());
  }
  ~CCommaLocale() { std::setlocale(LC_ALL, previous.c_str()); }
  CCommaLocale(const CCommaLocale&) = delete;
  CCommaLocale& operator=(const CCommaLocale&) = delete;

  bool IsActive() const { return active; }

 private:
  std::string previous;
  bool active = false;
};

TEST(ShaderLabLocale, TextIsTheSameUnderADecimalCommaLocale) {
  lumotest::SPassText pass;
  pass.fragmentUniforms =
      "uniform fragment\n{\n\tfloat strength = 0.5;\n\tvec4 tint = vec4(1.0, 0.25, 0.0, 1.0);\n}\n";
  pass.fragmentProgram = "void main()\n{\n\tcolor = tint * strength * 1.5;\n}\n";
  const std::string source = lumotest::MakeShaderSource({pass});
  const lumotest::SShaderLabRun inC = lumotest::RunShaderLab(source);
  ASSERT_TRUE(inC.generated) << inC.compileMessage << inC.entryMessage;
  ASSERT_NE(inC.text.find("\t\tstrength(\"strength\",Float) = 0.500000\n"), std::string::npos);
  ASSERT_NE(inC.text.find("\t\ttint(\"tint\",Vector) = (1.000000,0.250000,0.000000,1.000000)\n"),
            std::string::npos);

  CCommaLocale locale;
  if (!locale.IsActive()) {
    GTEST_SKIP() << "no locale with a decimal comma is installed";
  }
  const lumotest::SShaderLabRun inComma = lumotest::RunShaderLab(source);
  ASSERT_TRUE(inComma.generated) << inComma.compileMessage << inComma.entryMessage;
  EXPECT_EQ(inComma.text, inC.text);
}

}  // namespace
