#version 120
#define IN varying
#define texture texture2D
#define LUMO_PLATFORM_ZORAVANT
#define LUMO_COLOR_SPACE_IS_LINEAR
IN vec3 dir;
#define color gl_FragColor
uniform vec4 g_ZOR_Vec4Array_fragment[30];
	#define envLod g_ZOR_Vec4Array_fragment[0].x
	#define ZOR_PADDING76 g_ZOR_Vec4Array_fragment[0].y
	#define ZOR_PADDING77 g_ZOR_Vec4Array_fragment[0].z
	#define ZOR_PADDING78 g_ZOR_Vec4Array_fragment[0].w
	#define ZOR_PADDING79 g_ZOR_Vec4Array_fragment[1].x
	#define ZOR_PADDING80 g_ZOR_Vec4Array_fragment[1].y
	#define ZOR_PADDING81 g_ZOR_Vec4Array_fragment[1].z
	#define ZOR_PADDING82 g_ZOR_Vec4Array_fragment[1].w
	#define ZOR_PADDING83 g_ZOR_Vec4Array_fragment[2].x
	#define ZOR_PADDING84 g_ZOR_Vec4Array_fragment[2].y
	#define ZOR_PADDING85 g_ZOR_Vec4Array_fragment[2].z
	#define ZOR_PADDING86 g_ZOR_Vec4Array_fragment[2].w
	#define ZOR_PADDING87 g_ZOR_Vec4Array_fragment[3].x
	#define ZOR_PADDING88 g_ZOR_Vec4Array_fragment[3].y
	#define ZOR_PADDING89 g_ZOR_Vec4Array_fragment[3].z
	#define ZOR_PADDING90 g_ZOR_Vec4Array_fragment[3].w
	#define ZOR_PADDING91 g_ZOR_Vec4Array_fragment[4].x
	#define ZOR_PADDING92 g_ZOR_Vec4Array_fragment[4].y
	#define ZOR_PADDING93 g_ZOR_Vec4Array_fragment[4].z
	#define ZOR_PADDING94 g_ZOR_Vec4Array_fragment[4].w
	#define ZOR_PADDING95 g_ZOR_Vec4Array_fragment[5].x
	#define ZOR_PADDING96 g_ZOR_Vec4Array_fragment[5].y
	#define ZOR_PADDING97 g_ZOR_Vec4Array_fragment[5].z
	#define ZOR_PADDING98 g_ZOR_Vec4Array_fragment[5].w
	#define ZOR_PADDING99 g_ZOR_Vec4Array_fragment[6].x
	#define ZOR_PADDING100 g_ZOR_Vec4Array_fragment[6].y
	#define ZOR_PADDING101 g_ZOR_Vec4Array_fragment[6].z
	#define ZOR_PADDING102 g_ZOR_Vec4Array_fragment[6].w
	#define ZOR_PADDING103 g_ZOR_Vec4Array_fragment[7].x
	#define ZOR_PADDING104 g_ZOR_Vec4Array_fragment[7].y
	#define ZOR_PADDING105 g_ZOR_Vec4Array_fragment[7].z
	#define ZOR_PADDING106 g_ZOR_Vec4Array_fragment[7].w
	#define ZOR_PADDING107 g_ZOR_Vec4Array_fragment[8].x
	#define ZOR_PADDING108 g_ZOR_Vec4Array_fragment[8].y
	#define ZOR_PADDING109 g_ZOR_Vec4Array_fragment[8].z
	#define ZOR_PADDING110 g_ZOR_Vec4Array_fragment[8].w
	#define ZOR_PADDING111 g_ZOR_Vec4Array_fragment[9].x
	#define ZOR_PADDING112 g_ZOR_Vec4Array_fragment[9].y
	#define ZOR_PADDING113 g_ZOR_Vec4Array_fragment[9].z
	#define ZOR_PADDING114 g_ZOR_Vec4Array_fragment[9].w
	#define ZOR_PADDING115 g_ZOR_Vec4Array_fragment[10].x
	#define ZOR_PADDING116 g_ZOR_Vec4Array_fragment[10].y
	#define ZOR_PADDING117 g_ZOR_Vec4Array_fragment[10].z
	#define ZOR_PADDING118 g_ZOR_Vec4Array_fragment[10].w
	#define ZOR_PADDING119 g_ZOR_Vec4Array_fragment[11].x
	#define ZOR_PADDING120 g_ZOR_Vec4Array_fragment[11].y
	#define ZOR_PADDING121 g_ZOR_Vec4Array_fragment[11].z
	#define ZOR_PADDING122 g_ZOR_Vec4Array_fragment[11].w
	#define ZOR_PADDING123 g_ZOR_Vec4Array_fragment[12].x
	#define ZOR_PADDING124 g_ZOR_Vec4Array_fragment[12].y
	#define ZOR_PADDING125 g_ZOR_Vec4Array_fragment[12].z
	#define ZOR_PADDING126 g_ZOR_Vec4Array_fragment[12].w
	#define ZOR_PADDING127 g_ZOR_Vec4Array_fragment[13].x
	#define ZOR_PADDING128 g_ZOR_Vec4Array_fragment[13].y
	#define ZOR_PADDING129 g_ZOR_Vec4Array_fragment[13].z
	#define ZOR_PADDING130 g_ZOR_Vec4Array_fragment[13].w
	#define ZOR_PADDING131 g_ZOR_Vec4Array_fragment[14].x
	#define ZOR_PADDING132 g_ZOR_Vec4Array_fragment[14].y
	#define ZOR_PADDING133 g_ZOR_Vec4Array_fragment[14].z
	#define ZOR_PADDING134 g_ZOR_Vec4Array_fragment[14].w
	#define ZOR_PADDING135 g_ZOR_Vec4Array_fragment[15].x
	#define ZOR_PADDING136 g_ZOR_Vec4Array_fragment[15].y
	#define ZOR_PADDING137 g_ZOR_Vec4Array_fragment[15].z
	#define ZOR_PADDING138 g_ZOR_Vec4Array_fragment[15].w
	#define ZOR_PADDING139 g_ZOR_Vec4Array_fragment[16].x
	#define ZOR_PADDING140 g_ZOR_Vec4Array_fragment[16].y
	#define ZOR_PADDING141 g_ZOR_Vec4Array_fragment[16].z
	#define ZOR_PADDING142 g_ZOR_Vec4Array_fragment[16].w
	#define ZOR_PADDING143 g_ZOR_Vec4Array_fragment[17].x
	#define ZOR_PADDING144 g_ZOR_Vec4Array_fragment[17].y
	#define ZOR_PADDING145 g_ZOR_Vec4Array_fragment[17].z
	#define ZOR_PADDING146 g_ZOR_Vec4Array_fragment[17].w
	#define ZOR_PADDING147 g_ZOR_Vec4Array_fragment[18].x
	#define ZOR_PADDING148 g_ZOR_Vec4Array_fragment[18].y
	#define ZOR_PADDING149 g_ZOR_Vec4Array_fragment[18].z
	#define ZOR_PADDING150 g_ZOR_Vec4Array_fragment[18].w
	#define ZOR_PADDING151 g_ZOR_Vec4Array_fragment[19].x
	#define ZOR_PADDING152 g_ZOR_Vec4Array_fragment[19].y
	#define ZOR_PADDING153 g_ZOR_Vec4Array_fragment[19].z
	#define ZOR_PADDING154 g_ZOR_Vec4Array_fragment[19].w
	#define ZOR_PADDING155 g_ZOR_Vec4Array_fragment[20].x
	#define ZOR_PADDING156 g_ZOR_Vec4Array_fragment[20].y
	#define ZOR_PADDING157 g_ZOR_Vec4Array_fragment[20].z
	#define ZOR_PADDING158 g_ZOR_Vec4Array_fragment[20].w
	#define ZOR_PADDING159 g_ZOR_Vec4Array_fragment[21].x
	#define ZOR_PADDING160 g_ZOR_Vec4Array_fragment[21].y
	#define ZOR_PADDING161 g_ZOR_Vec4Array_fragment[21].z
	#define ZOR_PADDING162 g_ZOR_Vec4Array_fragment[21].w
	#define ZOR_PADDING163 g_ZOR_Vec4Array_fragment[22].x
	#define ZOR_PADDING164 g_ZOR_Vec4Array_fragment[22].y
	#define ZOR_PADDING165 g_ZOR_Vec4Array_fragment[22].z
	#define ZOR_PADDING166 g_ZOR_Vec4Array_fragment[22].w
	#define ZOR_PADDING167 g_ZOR_Vec4Array_fragment[23].x
	#define ZOR_PADDING168 g_ZOR_Vec4Array_fragment[23].y
	#define ZOR_PADDING169 g_ZOR_Vec4Array_fragment[23].z
	#define ZOR_PADDING170 g_ZOR_Vec4Array_fragment[23].w
	#define ZOR_PADDING171 g_ZOR_Vec4Array_fragment[24].x
	#define ZOR_PADDING172 g_ZOR_Vec4Array_fragment[24].y
	#define ZOR_PADDING173 g_ZOR_Vec4Array_fragment[24].z
	#define ZOR_PADDING174 g_ZOR_Vec4Array_fragment[24].w
	#define ZOR_PADDING175 g_ZOR_Vec4Array_fragment[25].x
	#define ZOR_PADDING176 g_ZOR_Vec4Array_fragment[25].y
	#define ZOR_PADDING177 g_ZOR_Vec4Array_fragment[25].z
	#define ZOR_PADDING178 g_ZOR_Vec4Array_fragment[25].w
	#define ZOR_PADDING179 g_ZOR_Vec4Array_fragment[26].x
	#define ZOR_PADDING180 g_ZOR_Vec4Array_fragment[26].y
	#define ZOR_PADDING181 g_ZOR_Vec4Array_fragment[26].z
	#define ZOR_PADDING182 g_ZOR_Vec4Array_fragment[26].w
	#define ZOR_PADDING183 g_ZOR_Vec4Array_fragment[27].x
	#define ZOR_PADDING184 g_ZOR_Vec4Array_fragment[27].y
	#define ZOR_PADDING185 g_ZOR_Vec4Array_fragment[27].z
	#define ZOR_PADDING186 g_ZOR_Vec4Array_fragment[27].w
	#define ZOR_PADDING187 g_ZOR_Vec4Array_fragment[28].x
	#define ZOR_PADDING188 g_ZOR_Vec4Array_fragment[28].y
	#define ZOR_PADDING189 g_ZOR_Vec4Array_fragment[28].z
	#define ZOR_PADDING190 g_ZOR_Vec4Array_fragment[28].w
	#define ZOR_PADDING191 g_ZOR_Vec4Array_fragment[29].x
	#define ZOR_PADDING192 g_ZOR_Vec4Array_fragment[29].y
	#define ZOR_PADDING193 g_ZOR_Vec4Array_fragment[29].z
	#define ZOR_PADDING194 g_ZOR_Vec4Array_fragment[29].w
uniform samplerCube envMap;

	vec4 zorGammatoLinear(vec4 SrcCol)
	{
		vec4 DstCol = SrcCol;
		DstCol.r = pow(DstCol.r, 2.2);
		DstCol.g = pow(DstCol.g, 2.2);
		DstCol.b = pow(DstCol.b, 2.2);
		return DstCol;
	}

	vec4 zorLineartoGamma(vec4 SrcCol)
	{
		vec4 DstCol = SrcCol;
		DstCol.r = pow(DstCol.r, 1.0 / 2.2);
		DstCol.g = pow(DstCol.g, 1.0 / 2.2);
		DstCol.b = pow(DstCol.b, 1.0 / 2.2);
		return DstCol;
	}
	vec4 zorTexture(sampler2D tex, vec2 uv)
{
	vec4 col = texture(tex, uv);
	col.r = pow(col.r, 2.2);
	col.g = pow(col.g, 2.2);
	col.b = pow(col.b, 2.2);
	return col;
}
vec4 zorTextureCube(samplerCube tex, vec3 dir)
{
	vec4 col = textureCube(tex, dir);
	col.r = pow(col.r, 2.2);
	col.g = pow(col.g, 2.2);
	col.b = pow(col.b, 2.2);
	return col;
}
vec4 zorTextureCubeLOD(samplerCube tex, vec3 dir, float lod)
{
	vec4 col = textureCube(tex, dir, lod);
	col.r = pow(col.r, 2.2);
	col.g = pow(col.g, 2.2);
	col.b = pow(col.b, 2.2);
	return col;
}

		vec2 zorCalcLightMapUV(vec2 SrcUV, vec4 TexST)
		{
			vec2 DstUV = vec2(SrcUV.x, 1.0 - SrcUV.y) * TexST.xy + TexST.zw;
			DstUV.y = 1.0 - DstUV.y;
			return DstUV;
		}
	void main(){
	color = zorLineartoGamma(zorTextureCubeLOD(envMap, dir, envLod) + textureCube(envMap, dir, envLod) + textureCube(envMap, dir));
}
