// LUMO sources shared by the entry tests and the entry benchmark.
#pragma once

#include <string>

namespace entrysources {

// The smallest complete shader: one pass, a vertex and a fragment program.
inline const std::string kMinimalShader = R"(#version 1
lumo "Minimal"
{
	pass Geometry_Opaque
	{
		attribute
		{
			vec3 position : VS_POSITION;
		}
		output vertex
		{
			vec4 pos : VS_OUT_POSITION;
		}
		output fragment
		{
			vec4 color : FS_COLOR;
		}
		shader vertex
		{
			void main()
			{
				pos = ZOR_MATRIX_P * vec4(position, 1.0);
			}
		}
		shader fragment
		{
			void main()
			{
				color = vec4(1.0);
			}
		}
	}
}
)";

// A shader whose fragment program includes the library declared "Shared"
// and calls LIBRARY_FUNCTION, which the library chosen for that name must
// define.
inline std::string SharedUserShader(const std::string& libraryFunction) {
  return R"(#version 1
lumo "SharedUser"
{
	pass Geometry_Opaque
	{
		attribute
		{
			vec3 position : VS_POSITION;
		}
		output vertex
		{
			vec4 pos : VS_OUT_POSITION;
		}
		output fragment
		{
			vec4 color : FS_COLOR;
		}
		shader vertex
		{
			void main()
			{
				pos = ZOR_MATRIX_P * vec4(position, 1.0);
			}
		}
		shader fragment
		{
			#include "Shared"
			void main()
			{
				color = vec4()" + libraryFunction + R"(());
			}
		}
	}
}
)";
}

// A library declared as DECLARED_NAME with one function FUNCTION.
inline std::string Library(const std::string& declaredName, const std::string& function) {
  return "#version 1\nlumolib \"" + declaredName + "\"\n{\n\tfloat " + function +
         "()\n\t{\n\t\treturn 0.5;\n\t}\n}\n";
}

// A source that fails to tokenize, and the messages it gives for a file
// name.
inline const std::string kUntokenizable = "#version 1\nlumolib \"Bad\"\n{\n$\n}\n";
inline std::string UntokenizableMessages(const std::string& fileName) {
  return fileName + " : Shader tokenize error occurred.\nInvalid charactor : $\nUnknown token found.\n" +
         "Analyze Token Error.\n";
}

}  // namespace entrysources
