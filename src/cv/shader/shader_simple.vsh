// Vertex-colour program: places each vertex by the world-view-projection matrix and hands its
// colour on to the fragment stage.
attribute vec4 position;
attribute vec4 color;

uniform mat4 transform;

varying lowp vec4 colorVarying;

void main() {
  gl_Position = transform * position;
  colorVarying = color;
}
