#pragma once
// What the CT-e register does without its window: a new CT-e's defaults, reading one back
// whole (row, instalments, invoices), the tax group of the chosen operation, the ICMS, the
// instalments proposed by a payment plan, the due-date rule and the save, which checks
// everything first and then writes the row, its instalments, its ctexml row and the
// invoices' links in one transaction.
#include "framework/core/Decimal.h"
#include "framework/core/Excecao.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>

struct TNotaCTe {
    int nfcod = 0, nfnum = 0, nfparcod = 0, nfempparcod = 0;
    QString nfserie, pardes, nprot, chave;
    QDate nfdtemi;
    Decimal nfvl;
};

struct TParcelaCTe {
    int parcela = 0;
    int tipoCobranca = 0;
    QString descricaoCobranca;
    Decimal valor;
    QDate vencimento;
};

struct TDadosCTe {
    int ctecod = 0, empresa = 0, ctenum = 0;
    QString cteserie = QStringLiteral("0"), ctesta = QStringLiteral("AA"), ctemodelo = QStringLiteral("57");
    QDate ctedtemi, ctedtsai;
    QTime ctehrsai;
    int cteopnfcod = 0, ctecstcod = -1, ctecfopcod = 0, cteplpgcod = 0, ctetccod = 0, ctedestparcod = 0, ctesegparcod = 0;
    int cterespseguro = 0;
    Decimal ctevl, ctebcicms, ctealiqicms, ctevlicms, ctepercredbcicms, ctevlmerc;
    QString cteobs;
    QString protocolo;   // ctexml_infprot_nprot: a CT-e authorised is no longer changed
    QList<TNotaCTe> notas;
    QList<int> notasLidas;   // the invoices linked when it was read (or last saved): the only links a save may drop
    QList<TParcelaCTe> parcelas;
};

// A refusal of the save that belongs to one field of the register (its caption), so the
// window can bring that field forward.
class ErroCampoCTe : public Excecao {
public:
    ErroCampoCTe(QString mensagem, QString campo) : Excecao(std::move(mensagem)), m_campo(std::move(campo)) {}
    const QString &campo() const { return m_campo; }

private:
    QString m_campo;
};

class TRegistroCTe {
public:
    TRegistroCTe() = delete;

    // A new CT-e of the company: status "AA", model "57", today, number 0, series "0".
    static TDadosCTe Novo(int empresa);
    static TDadosCTe Abrir(int ctecod);
    // Whether the operation creates receivables (opnfcpr = "S").
    static bool OperacaoGeraContas(int operacao);
    // The operation's state or interstate tax group (by the company's and the recipient's
    // delivery state) into CST, CFOP, rate and base percentage; raises with the register's
    // messages (the caller clears the operation then).
    static void AplicarGrupoTributacao(TDadosCTe &c);
    // Base = value; taxed base = base × percentage / 100 when the percentage is above 0; ICMS
    // = rate / 100 × taxed base.
    static void CalcularICMS(TDadosCTe &c);
    // Appends the invoices not yet carried; the goods value is the sum of those carried.
    static void AdicionarNotas(TDadosCTe &c, const QList<TNotaCTe> &notas);
    static void RemoverNota(TDadosCTe &c, int nfcod);
    // The plan's instalments of the service value (due dates from the server's date), with
    // the CT-e's charge type; only when none exist yet and the value is above 0.
    static void ProporParcelas(TDadosCTe &c);
    // "A data de Vencimento deve ser maior que a data de emissão" (the same day passes).
    static void ValidarParcela(const TDadosCTe &c, const TParcelaCTe &p);
    // Checks and writes (see above). A first save takes the code from cte_ctecod_seq and
    // stores number 0 and series "0" whatever was typed. Only the links read and removed from
    // the grid are dropped: an invoice linked meanwhile by another station refuses the save,
    // named by number and series, and so does an invoice of the grid another CT-e not
    // cancelled carries (checked under the invoices' row locks). The goods value written is
    // the sum of the invoices linked.
    static void Gravar(TDadosCTe &c);
    // Every invoice linked to the CT-e, with its NF-e record when it has one.
    static QList<TNotaCTe> NotasDoCTe(int ctecod);
};

inline const char *const MsgParcelasDiferentesCTe = "O valor do Conhecimento difere do somatório das parcelas lançadas nas condições de pagamento";
