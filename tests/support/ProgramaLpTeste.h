#pragma once
// A stand-in for the print program ("lp") while it lives: it appends its arguments (one a line)
// and the job to files of its folder; with an exit code other than 0 it refuses the job with
// `recusa` on the error output.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

class TProgramaLpTeste {
public:
    explicit TProgramaLpTeste(int codigoSaida = 0, const QByteArray &recusa = QByteArray());
    ~TProgramaLpTeste();
    TProgramaLpTeste(const TProgramaLpTeste &) = delete;
    TProgramaLpTeste &operator=(const TProgramaLpTeste &) = delete;
    QString argumentos() const;
    QByteArray trabalho() const;

private:
    QTemporaryDir m_pasta;
    QString m_script;
};
