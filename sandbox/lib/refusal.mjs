/** Thrown by a call's handler to answer `{ message, code }`, plus any `extra` members. */
export class Refusal extends Error {
  constructor(code, message, extra = {}) {
    super(message);
    this.code = code;
    this.extra = extra;
  }

  get reply() {
    return { message: this.message, ...this.extra, code: this.code };
  }
}
