
		mat4 zorGetMatrixFromDualQuaternion(int Index)
		{
			vec4 Row0 = g_ZOR_Matrix4x3Array_vertex[Index * 3];
			vec4 Row1 = g_ZOR_Matrix4x3Array_vertex[Index * 3 + 1];
			vec4 Row2 = g_ZOR_Matrix4x3Array_vertex[Index * 3 + 2];
			return mat4(Row0.x, Row1.x, Row2.x, 0.0,
			            Row0.y, Row1.y, Row2.y, 0.0,
			            Row0.z, Row1.z, Row2.z, 0.0,
			            Row0.w, Row1.w, Row2.w, 1.0);
		}

		mat4 zorCalcSkinMatrix(vec4 Index, vec4 Weight)
		{
			return zorGetMatrixFromDualQuaternion(int(Index.x)) * Weight.x +
			       zorGetMatrixFromDualQuaternion(int(Index.y)) * Weight.y +
			       zorGetMatrixFromDualQuaternion(int(Index.z)) * Weight.z +
			       zorGetMatrixFromDualQuaternion(int(Index.w)) * Weight.w;
		}
	