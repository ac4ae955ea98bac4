#pragma once
// The import entry invoice the window shows ("Entrada de Importação"): the header (nf), its
// items (nfi, in sequence order), its expense notes (nfod), its instalments (cprpg of the
// supplier's payable) and the fiscal operation of the header. Rows are held by column name
// (the tables' current names) and stay in memory until the service saves them in one
// transaction; nothing here writes to the database.
#include "framework/business/OperacaoFiscal.h"
#include "framework/core/Decimal.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

class TNotaFiscal;

using TLinhaImp = QMap<QString, QVariant>;

Decimal DecImp(const TLinhaImp &l, const QString &coluna);
int IntImp(const TLinhaImp &l, const QString &coluna);
QString TxtImp(const TLinhaImp &l, const QString &coluna);
QVariant VDec(const Decimal &d);

class TDMImportacao {
public:
    enum class TEstado { Consulta, Insercao, Edicao };

    TDMImportacao(int empresa, int funcionario) : m_empresa(empresa), m_funcionario(funcionario) {}

    TEstado Estado = TEstado::Consulta;
    TLinhaImp NF;
    QList<TLinhaImp> Itens, Despesas, Parcelas;
    RegistroOperacaoFiscal OperacaoAtual;
    int TituloCod = 0;   // the supplier's payable (cprcod), 0 when none

    int empresa() const { return m_empresa; }
    int funcionario() const { return m_funcionario; }
    int nfcod() const { return IntImp(NF, QStringLiteral("nfcod")); }
    bool editando() const { return Estado != TEstado::Consulta; }
    Decimal cab(const char *coluna) const { return DecImp(NF, QString::fromLatin1(coluna)); }

    // The stored invoice of the company with its details; code 0 (or none found): empty.
    void Abrir(int nfcod);
    // A new header with its defaults (company, dates, "C", "P", "NA", the launching user);
    // no items, notes or instalments.
    void NovoRegistro();
    // A new item row with the header's company and party and its values at 0.
    TLinhaImp NovoItem() const;
    // OperacaoAtual for nfopnfcod; an accounting-only operation requires no purchase order.
    void CarregarOperacao();

    // The post rules of the header: items required ("Informe os itens da nota fiscal."),
    // species and status from the operation, then the apportionment of freight, insurance
    // and other expenses (RatearDespesas).
    void AntesGravarCabecalho();
    // Freight, insurance and the other expenses (header's own plus the notes of treatment
    // "G") spread over the items by value, each rounded to cents.
    void RatearDespesas();

    // Header values and one item per product of every addition (no product of the
    // company yet), numbered from 1; the header's other expenses the sum of the items'.
    void GerarItensDeclaracao(const TNotaFiscal &nota, const QDateTime &agora);
    // nfvl: the ICMS base when positive, else products + other expenses + IPI + ICMS
    void RecalcularTotalNota();
    void RenumerarItens();

    // --- items --------------------------------------------------------------------------
    // the item of the product and packaging (-1: none); of the product in any packaging
    int PosicaoItem(int produto, int embalagem) const;
    int PosicaoItemProduto(int produto) const;
    // A typed item: it replaces the item of the same product and packaging or is appended
    // with the next sequence; unit values, the shares of the invoice's freight and insurance
    // (unrounded: the save rounds them), the supplier's other expenses and the credit flags.
    void GravarItem(TLinhaImp item, const QDateTime &agora);
    void ExcluirItem(int posicao);   // the others renumbered 1..n
    // The product of the imported item dialog on the item at the position.
    void AssociarProduto(int posicao, int produto, int embalagem, const Decimal &multiplicador, const TLinhaImp &fiscal);
    // the three credit flags of the product (stock row) and the company
    void PreencherCreditos(TLinhaImp &item) const;

    // --- instalments -------------------------------------------------------------------
    int PosicaoParcela(int numero) const;
    // replaces the instalment of that number or adds one; numbers then follow the due dates
    void GravarParcela(int numero, int cobranca, const Decimal &valor, const QDate &vencimento, const QDateTime &agora);
    void ExcluirParcela(int posicao);
    void RenumerarParcelas();

    // --- expense notes -----------------------------------------------------------------
    int PosicaoDespesa(int fornecedor, int numero, const QString &serie) const;
    // replaces the note of that supplier, number and series or appends it
    void GravarDespesa(const TLinhaImp &nota);
    void ExcluirDespesa(int posicao) { Despesas.removeAt(posicao); }
    // a note of the company already stored under that supplier, number and series
    bool DespesaJaLancada(int numero, const QString &serie, int fornecedor) const;

    Decimal SomaItens(const char *coluna) const;
    Decimal SomaDespesas() const;
    Decimal SomaParcelas() const;

    // the operation's treatment ("G", "P", ...) of an expense note's operation
    static QString TratamentoOperacao(int operacao);

private:
    int m_empresa, m_funcionario;
};
