#pragma once
// One row of the wholesale price formation list: a (price book, product) pair with the book,
// the product's stock row in the book's company (last entry, costs and credits), its price row
// (null numbers read as 0), the tax rates of its group for the book's state and the company's
// percentages. The figures the grid computes from it (real cost, loads, PMZ, ideal price,
// margins) come from CalcularLinhaPrecificacao.
#include "framework/core/Decimal.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <vector>

class TConsulta;

struct TLinhaPrecificacao {
    // book
    int lpcod = 0;
    QString lpdes, lpuf;
    int lplpcod = 0;            // above 0: linked to another book (its prices come from it)
    Decimal lppercfrete;
    int lpempparcod = 0;
    // product
    int procod = 0;
    QString proref, prodes, proncm, uvecodbar, uvedes, uveun;
    int famcod = 0;
    QString famdes;
    Decimal estqtde;            // stock of the product in the book's company
    bool temPreco = false;      // a preco row exists for the pair
    bool temTrib = false;       // a tax group was found for the book's state
    // price row (editable part)
    QString chk;                // "X" offered in the book, "" not
    Decimal precoperccom, precoperccomercial, precopercoutrasdespvenda;
    Decimal precomargideal, precovlvendafuturo, precovlvendaatual;
    Decimal precodesc, precoaum, precopercncontr;
    Decimal precopercdespfixa;  // the row's own, else the company's
    Decimal precomarkupideal;   // the wanted markup over the purchase cost (retail books)
    Decimal precoantvlvenda;    // the current price as selected (the retail save keeps it as the previous one)
    QDateTime precoalthorario;
    // taxes and company
    Decimal gtaliqefet, gtaliqefetorig, aliqpis, aliqcofins, estaliqipi;
    Decimal gtibsaliqmun, gtibspercredmun, gtibsaliquf, gtibspercreduf, gtcbsaliq, gtcbspercred;
    Decimal emppercdespfixa, emppercirpj, empperccsll;
    QString empaprovcredpiscofins;
    Decimal gtperccredicmsbenef;
    // stock row: last entry and costs
    QString estaprovcredicms, estaprovcredipi;
    QDate estdtultentr;
    QString estnfultentr, estserieultentr;
    int estforparcodultentr = 0;
    Decimal estvlnfultentr, estvldescultentr, estvlfreteultentr, estvlipiultentr, estvlstultentr, estvloutrosultentr,
        estvloutrosdespfornultentr, estcustocompra, estcustoreal, estvlcredicmsultentr, estperccredicmsultentr,
        estvlcredpiscofinsultentr, estperccredpiscofinsultentr, estvlcredipiultentr, estperccredipiultentr;
    Decimal estvlsiscomexultentr, estvlmarmercultentr, estvliiultentr, estvlcredpisultentr, estvlcredcofinsultentr,
        estvlicmsultentr;
    Decimal vlcredicmsefet, perccredicmsefet;
    // supplier rule kinds: "S" saved as a percentage of the invoice value, "N" as an amount
    QString chkGravaPercFrete = QStringLiteral("S"), chkGravaPercIPI = QStringLiteral("S"), chkGravaPercST = QStringLiteral("S"),
            chkGravaPercOutrasDesp = QStringLiteral("S"), chkGravaPercOutrasDespForn = QStringLiteral("S");
    // "S" as selected, "N" once a change waits to be saved
    QString atualizado = QStringLiteral("S");

    bool livroVinculado() const { return lplpcod > 0; }
};

// The figures the grid computes for a row.
struct TCalculoLinha {
    Decimal custoContabil;   // real cost from the last entry (cost policy)
    Decimal percfederal;     // PIS + COFINS ("% Outros Impostos")
    Decimal pmz, vlvendaideal, margfuturo, margatual, precofinalcomibs;
    bool indeterminado = false; // STP + margin reach 100 %: no ideal price
};

TCalculoLinha CalcularLinhaPrecificacao(const TLinhaPrecificacao &l);

// A row's sales expenses, taxes (IBS/CBS too), provisions and prices put into a price model
// (TPoliticaPreco or TPoliticaPrecoVarejo); costs, margin and IPI are the caller's.
template <class Modelo>
void PreencherModeloPreco(Modelo &p, const TLinhaPrecificacao &l)
{
    p.DespesasVenda.PercComissao = l.precoperccom;
    p.DespesasVenda.PercFrete = l.lppercfrete;
    p.DespesasVenda.PercComercial = l.precoperccomercial;
    p.DespesasVenda.PercOutrasDespesas = l.precopercoutrasdespvenda;
    p.Impostos.AliqICMS = l.gtaliqefet;
    p.Impostos.AliqPIS = l.aliqpis;
    p.Impostos.AliqCOFINS = l.aliqcofins;
    p.Impostos.AliqIBSMunicipal = l.gtibsaliqmun;
    p.Impostos.PercReducaoIBSMunicipal = l.gtibspercredmun;
    p.Impostos.AliqIBSEstadual = l.gtibsaliquf;
    p.Impostos.PercReducaoIBSEstadual = l.gtibspercreduf;
    p.Impostos.AliqCBS = l.gtcbsaliq;
    p.Impostos.PercReducaoCBS = l.gtcbspercred;
    p.Previsao.PercIRPJ = l.emppercirpj;
    p.Previsao.PercCSLL = l.empperccsll;
    p.Previsao.PercDespesaFixa = l.precopercdespfixa;
    p.PrecoFuturo = l.precovlvendafuturo;
    p.PrecoAtual = l.precovlvendaatual;
}

// Reads the current row of the price list query.
TLinhaPrecificacao LerLinhaPrecificacao(const TConsulta &q);
// Reads every row from the current one on into linhas, after the rows it holds (the columns
// found once, each row built in place).
void LerLinhasPrecificacao(TConsulta &q, std::vector<TLinhaPrecificacao> &linhas);

// Whether two states of a row differ in what the save writes (the price row's values and the
// stock row's last-entry values), compared at the stored precision. A change of a credit use
// flag other than ICMS or of a supplier rule kind does not count.
bool DiferemNaGravacao(const TLinhaPrecificacao &a, const TLinhaPrecificacao &b);

// The stock row values of a row (est of its product in the book's company), copied into
// another row of the same product and company: they share one stock row.
void CopiarValoresEstoque(const TLinhaPrecificacao &de, TLinhaPrecificacao &para);
bool MesmoEstoque(const TLinhaPrecificacao &a, const TLinhaPrecificacao &b);

// The columns the bulk keys (F9, F11) and the instant changes may write.
enum class TColunaPreco { Comissao, MargemIdeal, PrecoFuturo, PrecoAtual, Desconto, Aumento, NaoContribuinte };
// The preco column of each (fixed list; never from input).
QString ColunaPrecoSQL(TColunaPreco c);
QString RotuloColunaPreco(TColunaPreco c);
bool ColunaEhPreco(TColunaPreco c);
Decimal &ValorColuna(TLinhaPrecificacao &l, TColunaPreco c);
