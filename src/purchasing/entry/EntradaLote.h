#pragma once
// The lots of the lot-controlled items of an entry invoice not yet updated ("Entrada de
// Lote"): the invoice and its items read, the lots kept in memory while they are typed, and
// the save. The save checks that every item's lots add up to its quantity (and pending
// quantity), then in one transaction locks the invoice, reads its lots as stored, takes their
// lot stock out ('S'), posts the current lots in ('E'), writes them in place of the stored
// ones and commits: two stations saving one invoice's lots take the stored lots out once each
// in turn, never the same ones twice.
#include "framework/core/Decimal.h"
#include "framework/core/Excecao.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

struct TItemLoteEntrada {
    int Produto = 0, Embalagem = 0;
    QString EmbalagemDes, UN, Referencia, Descricao;
    Decimal Mult, Qtde, QtdePend;
};

struct TLoteEntrada {
    int Produto = 0, Embalagem = 0;
    QString EmbalagemDes, UN;
    Decimal Mult;
    int Lote = 0;
    Decimal Qtde, QtdePend;
    QString LoteDes, Partida;   // looked up in lote
};

// A refusal of a typed lot: its message and the box to focus ("EditLoteCod", "EditQtde").
class ErroLoteEntrada : public Excecao {
public:
    ErroLoteEntrada(QString mensagem, QString caixa) : Excecao(std::move(mensagem)), m_caixa(std::move(caixa)) {}
    const QString &caixa() const { return m_caixa; }

private:
    QString m_caixa;
};

class TEntradaLote {
public:
    static inline const QString TituloPainel = QStringLiteral("ENTRADA DE LOTE [v15.02.06.01]");

    TEntradaLote(int empresa, int funcionario);

    // The invoices offered by "&Nova Entrada" (":0" the typed text; the company bound as ":1").
    static QString SQLPesquisaNotas();
    // The lot-code lookup: kind 1 describes ":0" among the product's lots, kind 2 lists them
    // ("like :0"); the product is ":1".
    static QString SQLPesquisaLote(int tipo);

    // Reads the invoice, its lot-controlled items and its stored lots; false when the invoice
    // is not there.
    bool Carregar(int nfcod);
    void Limpar();

    int Nota() const { return m_nfcod; }
    int Empresa() const { return m_empresa; }
    struct TCabecalho {
        int Numero = 0, Parceiro = 0, Operacao = 0;
        QString Serie, CNPJ, Nome, OperacaoDes, StatusOperacao, TipoOperacao;
        QDate Emissao, Saida;
        QDateTime Lancamento;
    };
    const TCabecalho &Cabecalho() const { return m_cab; }
    // "DC": the pending quantities are shown and typed
    bool MostraPendente() const { return m_cab.TipoOperacao == QLatin1String("DC"); }

    QList<TItemLoteEntrada> Itens;
    QList<TLoteEntrada> Lotes;   // every lot of the invoice as typed

    QList<TLoteEntrada> LotesDoItem(int produto, int embalagem) const;
    std::optional<TLoteEntrada> LoteDoItem(int produto, int embalagem, int lote) const;

    // "Informe o Lote.", "Informe a Quantidade.", "A quantidade pendente não pode ser maior do
    // que a quantidade." (ErroLoteEntrada); then the lot is changed or added to the item.
    void IncluirLote(const TItemLoteEntrada &item, const QString &lote, const QString &qtde, const QString &pendente);
    void ExcluirLote(int produto, int embalagem, int lote);

    // The totals of each item against its lots; the first refusal's text, none when they agree.
    std::optional<QString> ConferirTotais() const;
    // The checks, then the lot movements and rows in one transaction; reloads the invoice.
    // Raises the refusal or the database's error with nothing written.
    void Gravar();

private:
    int m_empresa, m_funcionario;
    int m_nfcod = 0;
    TCabecalho m_cab;
};
