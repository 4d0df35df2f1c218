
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
	