Shader "Statement/Forms"
{
	Properties
	{
		mainTex("mainTex",2D) = "white" {}
		cutoff("cutoff",Float) = 0.500000
	}
	SubShader
	{
		Tags { "RenderType"="Opaque" "Queue"="Geometry" }
		LOD 100
		Pass
		{
			Cull Back
			ZWrite On
			ZTest Less
			
			CGPROGRAM
			#pragma vertex vert
			#pragma fragment frag
			#include "UnityCG.cginc"
			#include "Lighting.cginc"
			#define LUMO_PLATFORM_UNITY

		float zorMod(float a, float b) {
			return a - b * floor(a / b);
		}

		float2 zorMod(float2 a, float2 b) {
			return a - b * floor(a / b);
		}

		float3 zorMod(float3 a, float3 b) {
			return a - b * floor(a / b);
		}

		float4 zorMod(float4 a, float4 b) {
			return a - b * floor(a / b);
		}

		float2x2 zorUpdateMatrix(float2x2 m, int column, float2 v) {
		  float2x2 rows = transpose(m);
		  rows[column] = v;
		  m = transpose(rows);
		  return m;
		}

		float3x3 zorUpdateMatrix(float3x3 m, int column, float3 v) {
		  float3x3 rows = transpose(m);
		  rows[column] = v;
		  m = transpose(rows);
		  return m;
		}

		float4x4 zorUpdateMatrix(float4x4 m, int column, float4 v) {
		  float4x4 rows = transpose(m);
		  rows[column] = v;
		  m = transpose(rows);
		  return m;
		}

		float2 zorCalcLightMapUV(float2 SrcUV, float4 TexST)
		{
			float2 uv = SrcUV.xy * TexST.xy + TexST.zw;
			return uv;
		}

		float4 zorGammatoLinear(float4 SrcCol)
		{
			float4 col = SrcCol;
			return col;
		}

		float4 zorLineartoGamma(float4 SrcCol)
		{
			float4 col = SrcCol;
			return col;
		}
				struct appdata
			{
				float3 position : POSITION;
				float3 normal : NORMAL;
				float2 uv : TEXCOORD0;
			};
			struct v2f
			{
				float4 pos : SV_POSITION;
				float3 lightTerm : TEXCOORD0;
				float2 texcoord : TEXCOORD1;
			};
			struct Light
			{
				float3 direction;
				float3 color;
			};
			static Light sun;
			static float4 offset = float4(0.0, 1.0, 0.0, 0.0);
			static float weights[3];
			float shade(float3 n, Light l)			{
				return max(dot(n,  - l.direction), 0.0);
			}
			float halve(float x)			{
				return x * 0.5;
			}
			float3 directional(float3 n)			{
				float4 dir = (-1.0) * _WorldSpaceLightPos0;
				return ((-1.0) * _WorldSpaceLightPos0).xyz * dot(n, dir.xyz) + _LightColor0.rgb / ((-1.0) * _WorldSpaceLightPos0).w;
			}
			Light makeLight()			{
				return Light(((-1.0) * _WorldSpaceLightPos0).xyz, _LightColor0.rgb);
			}
			v2f vert (appdata ZorInput)
			{
				v2f ZorOutput;
				Light l = makeLight();
				float total = 0.0;
				for(int i = 0;i < 3;i++)				{
					total += weights[i];
				}
				if(total > 1.0)				{
					total = 1.0;
				}
				else if((total < 0.0) && (ZorInput.position.x > 0.0))				total = 0.0;
				else if((total == 0.5) || (total != 0.25))				{
					total = (total + 1.0) * halve(0.5);
				}
				else				{
					total =  - total;
				}
				#ifdef USE_FOG
				total = total * 2.0;
				#endif 
				#define LOCAL_SCALE 2.0
				ZorOutput.lightTerm = l.color * shade(ZorInput.normal, l) * total + directional(ZorInput.normal);
				ZorOutput.texcoord = ZorInput.uv;
				ZorOutput.pos = mul(mul(mul(UNITY_MATRIX_P, UNITY_MATRIX_V), unity_ObjectToWorld), float4(ZorInput.position, 1.0)) + offset;
				return ZorOutput;
			}
			struct f2s
			{
				float4 color : SV_Target0;
			};
			UNITY_DECLARE_TEX2D(mainTex);
			float cutoff;
			f2s frag (v2f ZorInput)
			{
				f2s ZorOutput;
				float4 texel = UNITY_SAMPLE_TEX2D(mainTex, ZorInput.texcoord);
				if(texel.a < cutoff)				{
					texel.a = 0.0;
				}
				bool lit = (texel.a >= cutoff);
				float t = _Time.y;
				ZorOutput.color = float4(ZorInput.lightTerm, 1.0) * texel + float4(zorMod(t, 1.0), zorMod(t, 1.0), zorMod(t, 1.0), zorMod(t, 1.0)) * float4(frac(t), frac(t), frac(t), frac(t)) + float4(_WorldSpaceCameraPos, 1.0) * rsqrt(2.0);
				ZorOutput.color.rgb = lerp(ZorOutput.color.rgb, float3(atan(t), atan2(t, 2.0), 0.0), 0.5);
				return ZorOutput;
			}
			ENDCG
		}
	}
}
