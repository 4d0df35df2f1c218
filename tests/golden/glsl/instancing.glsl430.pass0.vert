#version 430 core
#define IN in
#define OUT out
#define ZOR_INSTANCE_DATA_MAP ZOR_INSTANCE_DATA_MAP_vertex
#define ZOR_INSTANCE_DATA_PARAM_0 ZOR_INSTANCE_DATA_PARAM_0_vertex
#define ZOR_INSTANCE_DATA_PARAM_1 ZOR_INSTANCE_DATA_PARAM_1_vertex
#define LUMO_PLATFORM_ZORAVANT
#define LUMO_COLOR_SPACE_IS_LINEAR
IN float ZOR_InstanceId;
#define instanceId ZOR_InstanceId
IN vec3 ZOR_Pos;
#define pos ZOR_Pos
IN vec2 ZOR_Tex;
#define uv ZOR_Tex
#define outPos gl_Position
OUT vec2 vUV;
OUT vec4 tint;
layout(std140) uniform ConstantBuffer0 {
	mat4 ZOR_MATRIX_W_vertex;
	mat4 ZOR_MATRIX_V_vertex;
	mat4 ZOR_MATRIX_P_vertex;
	mat4 ZOR_MATRIX_INV_W_vertex;
	mat4 ZOR_MATRIX_INV_V_vertex;
	mat4 ZOR_MATRIX_INV_P_vertex;
	mat4 ZOR_MATRIX_SHADOW_VP_vertex;
	vec4 ZOR_INSTANCE_DATA_PARAM_0_vertex;
	vec4 ZOR_INSTANCE_DATA_PARAM_1_vertex;
	float ZOR_PADDING0;
	float ZOR_PADDING1;
	float ZOR_PADDING2;
	float ZOR_PADDING3;
	float ZOR_PADDING4;
	float ZOR_PADDING5;
	float ZOR_PADDING6;
	float ZOR_PADDING7;
	float ZOR_PADDING8;
	float ZOR_PADDING9;
	float ZOR_PADDING10;
	float ZOR_PADDING11;
	float ZOR_PADDING12;
	float ZOR_PADDING13;
	float ZOR_PADDING14;
	float ZOR_PADDING15;
	float ZOR_PADDING16;
	float ZOR_PADDING17;
	float ZOR_PADDING18;
	float ZOR_PADDING19;
	float ZOR_PADDING20;
	float ZOR_PADDING21;
	float ZOR_PADDING22;
	float ZOR_PADDING23;
	float ZOR_PADDING24;
	float ZOR_PADDING25;
	float ZOR_PADDING26;
	float ZOR_PADDING27;
	float ZOR_PADDING28;
	float ZOR_PADDING29;
	float ZOR_PADDING30;
	float ZOR_PADDING31;
	float ZOR_PADDING32;
	float ZOR_PADDING33;
	float ZOR_PADDING34;
	float ZOR_PADDING35;
	float ZOR_PADDING36;
	float ZOR_PADDING37;
	float ZOR_PADDING38;
	float ZOR_PADDING39;
	float ZOR_PADDING40;
	float ZOR_PADDING41;
	float ZOR_PADDING42;
	float ZOR_PADDING43;
	float ZOR_PADDING44;
	float ZOR_PADDING45;
	float ZOR_PADDING46;
	float ZOR_PADDING47;
	float ZOR_PADDING48;
	float ZOR_PADDING49;
	float ZOR_PADDING50;
	float ZOR_PADDING51;
	float ZOR_PADDING52;
	float ZOR_PADDING53;
	float ZOR_PADDING54;
	float ZOR_PADDING55;
	float ZOR_PADDING56;
	float ZOR_PADDING57;
	float ZOR_PADDING58;
	float ZOR_PADDING59;
	float ZOR_PADDING60;
	float ZOR_PADDING61;
	float ZOR_PADDING62;
	float ZOR_PADDING63;
	float ZOR_PADDING64;
	float ZOR_PADDING65;
	float ZOR_PADDING66;
	float ZOR_PADDING67;
};
uniform sampler2D ZOR_INSTANCE_DATA_MAP_vertex;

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

		vec2 zorCalcLightMapUV(vec2 SrcUV, vec4 TexST)
		{
			vec2 DstUV = vec2(SrcUV.x, 1.0 - SrcUV.y) * TexST.xy + TexST.zw;
			DstUV.y = 1.0 - DstUV.y;
			return DstUV;
		}
	
		highp vec4 zorFetchElement(int vec4_idx) {
			highp int width = int(ZOR_INSTANCE_DATA_PARAM_0.x);
			highp ivec2 texel = ivec2(vec4_idx % width, vec4_idx / width);
			return texelFetch(ZOR_INSTANCE_DATA_MAP, texel, 0);
		}
	
		float zorFetchScalarNo16BytesAligned(int scalar_idx) {
		  int p = int(mod(float(scalar_idx), 4.0));
		  vec4 element = zorFetchElement((scalar_idx - p) / 4);
		  float scalar = element.x;
		  if (p == 0)
		    scalar = element.x;
		  else if (p == 1)
		    scalar = element.y;
		  else if (p == 2)
		    scalar = element.z;
		  else if (p == 3)
		    scalar = element.w;
		  return scalar;
		}

		mat4 zorFetchMat4(int vec4_idx) {
		  vec4 column0 = zorFetchElement(vec4_idx);
		  vec4 column1 = zorFetchElement(vec4_idx + 1);
		  vec4 column2 = zorFetchElement(vec4_idx + 2);
		  vec4 column3 = zorFetchElement(vec4_idx + 3);
		  return mat4(column0, column1, column2, column3);
		}

		mat4 zorCalcInstanceWorldMatrix(float InstanceID)
		{
		  mat4 WorldMatrix = mat4(0.0);
		  float Visible = zorFetchScalarNo16BytesAligned(int(ZOR_INSTANCE_DATA_PARAM_1.x) * 4 + int(InstanceID));
		  if (Visible != 0.0)
		  {
		    WorldMatrix = zorFetchMat4(int(ZOR_INSTANCE_DATA_PARAM_1.y) + int(InstanceID) * 4);
		  }
		  return WorldMatrix;
		}

		vec4 zorCalcInstanceUVScaleOffset(float InstanceID)
		{
		  vec4 UVScaleOffset = vec4(1.0, 1.0, 0.0, 0.0);
		  if (ZOR_INSTANCE_DATA_PARAM_1.w != -1.0)
		  {
		    UVScaleOffset = zorFetchElement(int(ZOR_INSTANCE_DATA_PARAM_1.w) + int(InstanceID));
		  }
		  return UVScaleOffset;
		}

		vec4 zorCalcInstanceDiffuseColor(float InstanceID)
		{
		  vec4 DiffuseColor = vec4(1.0, 1.0, 1.0, 1.0);
		  if (ZOR_INSTANCE_DATA_PARAM_1.z != -1.0)
		  {
		    DiffuseColor = zorFetchElement(int(ZOR_INSTANCE_DATA_PARAM_1.z) + int(InstanceID));
		  }
		  return DiffuseColor;
		}
	void main(){
	mat4 world = zorCalcInstanceWorldMatrix(instanceId);
	vec4 scaleOffset = zorCalcInstanceUVScaleOffset(instanceId);
	vUV = uv * scaleOffset.xy + scaleOffset.zw;
	tint = zorCalcInstanceDiffuseColor(instanceId);
	outPos = ZOR_MATRIX_P_vertex * ZOR_MATRIX_V_vertex * world * vec4(pos, 1.0);
}
