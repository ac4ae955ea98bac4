#pragma once
// The other outgoing invoice being typed: one copy per login and company, kept in the work
// tables nfdig/nfidig, which no invoice query, numbering or count reads. The header is
// written once when the invoice is started and whenever it changes; each item is written on
// its own row, so adding an item never rewrites the others. The copy becomes an invoice only
// through TGravacaoOutraNota, and Editar or Duplicar load a saved invoice into it.
#include "sales/invoicing/ItemOutraNota.h"

#include <QDateTime>
#include <QString>
#include <vector>

struct TCabecalhoOutraNota {
    int nfcod = 0;              // 0: a new invoice (or a duplicate); otherwise the invoice being edited
    int cliente = 0;            // nfparcod
    int operacao = 0;           // nfopnfcod
    int transportadora = 0;     // nftranspcod
    int veiculo = 0;            // nfveicod
    Decimal volumes;            // nfvol
    QString modelo = QStringLiteral("55");   // nfmodelo: "55" or "01"
    QString tipoFrete = QStringLiteral("C"); // nftipofrete: "C" or "F"
    QDateTime cadastro;         // nfcadhorario: the start of the invoice (issue and exit date, exit time)
    int usuarioCadastro = 0;    // nfcadusuparcod
    QString observacao;         // nfobs
    int centroCusto = 0;        // nf_cc_id
    int conta = 0;              // nf_conta_id
    QString ufSaida;            // nfufsigla, exit place of a customer abroad
    int municipioSaida = 0;     // nfmuncod
    int pedido = 0;             // nfpccod
    QDateTime alteracao;        // nfalthorario of the edited invoice when it was loaded
};

// The column list of an item, as written to the copy and to the invoice.
const QStringList &ColunasItemOutraNota();
QVariantList ValoresItemOutraNota(const TItemOutraNota &item);

class TDigitacaoOutraNota {
public:
    TDigitacaoOutraNota(QString usuario, int empresa);

    // "Existe uma nota sendo digitada, deseja recuperar?" is asked only about one's own copy.
    bool Existe() const;
    // Deletes one's own copy only.
    void Descartar() const;

    // A new invoice: the copy replaced by an empty header of the customer and operation given
    // (cadastro and user taken from the server and the session).
    void Iniciar(const TCabecalhoOutraNota &cabecalho) const;
    void GravarCabecalho(const TCabecalhoOutraNota &cabecalho) const;
    TCabecalhoOutraNota Cabecalho() const;

    // Writes one item (inserted, or replacing the item of the same product and packaging).
    void GravarItem(const TItemOutraNota &item) const;
    void ExcluirItem(int produto, int embalagem) const;
    std::vector<TItemOutraNota> Itens() const;
    bool ItemExiste(int produto, int embalagem) const;

    // Editar: the saved invoice (of the logged company) loaded into the copy under its own code.
    void CarregarNota(int nfcod) const;
    // Duplicar: a saved invoice (of the logged company) copied as a new invoice in typing,
    // numbered at its first save. The account and cost centre come from the window.
    void Duplicar(int nfcod, int conta, int centroCusto) const;

    const QString &usuario() const { return m_usuario; }
    int empresa() const { return m_empresa; }

private:
    void copiarNota(int nfcod, bool comoNova, int conta, int centroCusto) const;
    QString m_usuario;
    int m_empresa = 0;
};
