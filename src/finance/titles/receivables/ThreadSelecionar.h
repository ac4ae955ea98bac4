#pragma once
// The worker that runs one selection of the receivables list. It opens a connection of its
// own (same server, database and login as the program's), reads inside a READ ONLY
// transaction and closes it, so the program's one connection is never used by two threads.
// The window reads the result or the error after finished() (delivered on its own thread).
#include "finance/titles/receivables/ListaCReceb.h"

#include <QThread>

class TThreadSelecionar : public QThread {
    Q_OBJECT
public:
    // parametrosConexao: libpq keywords of the program's connection (TBancoDados::parametrosAtuais).
    TThreadSelecionar(TFiltroSQL consulta, QString parametrosConexao, QObject *pai = nullptr);

    const TResultadoCReceb &Resultado() const { return m_resultado; }
    // "" when the selection succeeded.
    const QString &Erro() const { return m_erro; }

protected:
    void run() override;

private:
    TFiltroSQL m_consulta;
    QString m_parametros;
    TResultadoCReceb m_resultado;
    QString m_erro;
};
