#pragma once
// A query read through a server-side cursor, a batch of rows at a time: exports of large
// listings keep only one batch in memory. The cursor lives in the controller's transaction
// (started here when none is open, and ended by fechar()). Given a connection of its own,
// the cursor lives in the transaction its caller opened on that connection and leaves the
// controller alone.
#include "framework/output/FonteExportacao.h"

#include <QString>
#include <QVariant>

class TBancoDados;

class TCursorConsulta : public TFonteExportacao {
public:
    // sql: one SELECT with ":0", ":1"... parameters, values as the query routines take them.
    explicit TCursorConsulta(QString sql, QVariant argumentos = QVariant(), int tamanhoLote = 1000);
    // On the connection given, inside the transaction the caller keeps open on it.
    TCursorConsulta(QString sql, QVariant argumentos, int tamanhoLote, TBancoDados *banco);
    ~TCursorConsulta() override;
    TCursorConsulta(const TCursorConsulta &) = delete;
    TCursorConsulta &operator=(const TCursorConsulta &) = delete;

    void abrir() override;
    bool proximo() override;
    void fechar() override;
    bool vazia() override;
    bool aberto() const { return m_aberto; }

    int quantidadeCampos() const override { return m_lote.quantidadeColunas(); }
    QString rotulo(int campo) const override { return m_lote.nomeColuna(campo); }
    TipoCampo tipo(int campo) const override { return m_lote.tipoColuna(campo); }
    QVariant valor(int campo) const override { return m_lote.valor(campo); }

private:
    void buscarLote();
    void abandonar() noexcept;
    QString m_sql;
    QVariant m_argumentos;
    int m_tamanhoLote;
    TBancoDados *m_banco = nullptr;
    QString m_nome;
    TConsulta m_lote;
    bool m_aberto = false;
    bool m_inicio = true;
    bool m_fim = false;
};
