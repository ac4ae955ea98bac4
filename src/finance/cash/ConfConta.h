#pragma once
// The accounts configuration: the one row of confconta (key 1) and the two per-company transfer
// accounts of the cash adjustment in conf. The window edits the columns listed here; the
// columns it does not show are never written by it.
#include <QMap>
#include <QString>
#include <QVariant>

class TBancoDados;

struct TColunaConfConta {
    QString coluna;        // column of confconta, or of conf when porEmpresa
    QString aba;           // the tab
    QString rotulo;
    bool cobranca = false; // a charge type (tc), else an account (conta)
    bool porEmpresa = false;
};

// The window's fields, tab by tab.
const QList<TColunaConfConta> &ColunasConfConta();

class TConfConta {
public:
    explicit TConfConta(TBancoDados *banco = nullptr);
    // The values of the window's columns (0 when not configured); Existe tells whether row 1 is there.
    QMap<QString, int> Ler(int empresa);
    bool Existe() const { return m_existe; }
    // Writes the window's columns of row 1 (made when missing) and the company's two accounts,
    // in one transaction: both or neither.
    void Gravar(int empresa, const QMap<QString, int> &valores);
    // The description of a configured code (accounts even when inactive since).
    QString Descricao(const TColunaConfConta &c, int codigo) const;

private:
    TBancoDados *m_banco;
    bool m_existe = false;
};
