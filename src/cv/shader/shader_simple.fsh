// Vertex-colour program: the vertex colour tinted by the pen colour.
varying lowp vec4 colorVarying;

uniform lowp vec4 ucolor;

void main() {
  gl_FragColor = colorVarying * ucolor;
}
