/*
 * Moves a CT-e between the database and a TDadosCTe that the caller holds and edits. Novo or Abrir
 * fills the structure, the tax, invoice and instalment methods change it in place, and Gravar
 * checks it and writes it back. A ctecod of 0 marks a CT-e not yet stored and decides between
 * insert and update. The invoices remembered in notasLidas at reading time let the save tell a
 * link the user removed from one made elsewhere meanwhile. Refusals are raised as exceptions, with
 * ErroCampoCTe for those tied to a field.
 */
#include "edocs/cte/RegistroCTe.h"

#include "framework/calendar/ParcelamentoPlano.h"
#include "framework/core/Excecao.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/db/FiltroSQL.h"
#include "framework/session/Sessao.h"

#include <QDateTime>
#include <QSet>

namespace {

// The label serves both the message and ErroCampoCTe::campo(), so changing its text also changes
// the name by which a caller finds the field.
void exigirCampoCTe(bool preenchido, const char *rotulo)
{
    if (!preenchido)
        throw ErroCampoCTe(QStringLiteral("É obrigatório o preenchimento do campo \"%1\"").arg(QString::fromUtf8(rotulo)), QString::fromUtf8(rotulo));
}

// every invoice linked to the CT-e, with its NF-e record when it has one: an invoice the grid
// did not list would be unlinked by the save without the user ever seeing it
const char *const kNotasCTe =
    "select  nfcod,nfnum,nfserie,nfdtemi,nfparcod,coalesce(pardes, '') as pardes,nfempparcod,coalesce(nfvl, 0) as nfvl,"
    "coalesce(nfe_infprot_nprot, '') as nfe_infprot_nprot,coalesce(nfechave, '') as nfechave from nf left join par on parcod = nfparcod "
    "left join nfe on nfenfcod = nfcod "
    "where nfctecod = :0 and (not nfctecod is null) and (nfctecod > 0) order by nfnum, nfserie, nfcod";

// The goods value: the sum of the invoices carried.
Decimal somaNotasCTe(const QList<TNotaCTe> &notas)
{
    Decimal soma;
    for (const TNotaCTe &n : notas) soma += n.nfvl;
    return soma;
}

} // namespace

// ctecod stays 0, which later sends Gravar down the insert path, and the CST stays -1, meaning not
// chosen. Date and time come from one clock reading, so midnight cannot fall between them; the
// seconds are dropped.
TDadosCTe TRegistroCTe::Novo(int empresa)
{
    TDadosCTe c;
    c.empresa = empresa;
    const QDateTime agora = QDateTime::currentDateTime();
    c.ctedtemi = c.ctedtsai = agora.date();
    c.ctehrsai = QTime(agora.time().hour(), agora.time().minute());
    return c;
}

// A ctecod of 0 gives an empty list: nfctecod 0 means unlinked, and the query's "> 0" test keeps
// the free invoices from being taken for those of an unsaved CT-e. The values follow the field
// order of TNotaCTe; its leading fields are all int, so swapping two would still compile.
QList<TNotaCTe> TRegistroCTe::NotasDoCTe(int ctecod)
{
    QList<TNotaCTe> r;
    const auto q = AbrirConsulta(QString::fromLatin1(kNotasCTe), ctecod);
    for (q->primeiro(); !q->eof(); q->proximo())
        r << TNotaCTe{q->inteiro(QStringLiteral("nfcod")), q->inteiro(QStringLiteral("nfnum")), q->inteiro(QStringLiteral("nfparcod")),
                      q->inteiro(QStringLiteral("nfempparcod")), q->texto(QStringLiteral("nfserie")), q->texto(QStringLiteral("pardes")),
                      q->texto(QStringLiteral("nfe_infprot_nprot")), q->texto(QStringLiteral("nfechave")), q->data(QStringLiteral("nfdtemi")),
                      q->decimal(QStringLiteral("nfvl"))};
    return r;
}

TDadosCTe TRegistroCTe::Abrir(int ctecod)
{
    const auto q = AbrirConsulta(QStringLiteral("select cte.*, coalesce(ctexml_infprot_nprot, '') as nprot from cte left join ctexml on ctexmlctecod = ctecod "
                                                "where ctecod = :0"),
                                 ctecod);
    // A code with no row is an error, never an empty CT-e. The left join keeps a CT-e that has no
    // ctexml row, with an empty protocol.
    if (q->vazia()) throw Excecao(QStringLiteral("Não foi possível encontrar o CT-e Código: %1").arg(ctecod));
    TDadosCTe c;
    c.ctecod = ctecod;
    c.empresa = q->inteiro(QStringLiteral("cteempparcod"));
    c.ctenum = q->inteiro(QStringLiteral("ctenum"));
    c.cteserie = q->texto(QStringLiteral("cteserie")).trimmed();
    c.ctesta = q->texto(QStringLiteral("ctesta")).trimmed();
    c.ctemodelo = q->texto(QStringLiteral("ctemodelo")).trimmed();
    c.ctedtemi = q->data(QStringLiteral("ctedtemi"));
    c.ctedtsai = q->data(QStringLiteral("ctedtsai"));
    // A null time becomes an invalid QTime, which Gravar writes back as null, so "not informed"
    // survives a round trip.
    c.ctehrsai = q->nulo(QStringLiteral("ctehrsai")) ? QTime() : q->valor(QStringLiteral("ctehrsai")).toTime();
    c.cteopnfcod = q->inteiro(QStringLiteral("cteopnfcod"));
    // Null becomes -1 because 0 is a real CST ("00"); Gravar relies on this to refuse only a
    // missing one.
    c.ctecstcod = q->nulo(QStringLiteral("ctecstcod")) ? -1 : q->inteiro(QStringLiteral("ctecstcod"));
    c.ctecfopcod = q->inteiro(QStringLiteral("ctecfopcod"));
    c.cteplpgcod = q->inteiro(QStringLiteral("cteplpgcod"));
    c.ctetccod = q->inteiro(QStringLiteral("ctetccod"));
    c.ctedestparcod = q->inteiro(QStringLiteral("ctedestparcod"));
    c.ctesegparcod = q->inteiro(QStringLiteral("ctesegparcod"));
    c.cterespseguro = q->inteiro(QStringLiteral("cterespseguro"));
    c.ctevl = q->decimal(QStringLiteral("ctevl"));
    c.ctebcicms = q->decimal(QStringLiteral("ctebcicms"));
    c.ctealiqicms = q->decimal(QStringLiteral("ctealiqicms"));
    c.ctevlicms = q->decimal(QStringLiteral("ctevlicms"));
    c.ctepercredbcicms = q->decimal(QStringLiteral("ctepercredbcicms"));
    c.ctevlmerc = q->decimal(QStringLiteral("ctevlmerc"));
    c.cteobs = q->texto(QStringLiteral("cteobs"));
    c.protocolo = q->texto(QStringLiteral("nprot")).trimmed();
    // The left join keeps an instalment whose charge type has no tc row, with an empty
    // description.
    const auto p = AbrirConsulta(QStringLiteral("select cteplpgparc, cteplpgtccod, coalesce(tcdes, '') as tcdes, cteplpgv, cteplpgdtvenc from cteplpg "
                                                "left join tc on tccod = cteplpgtccod where cteplpgctecod = :0 order by cteplpgparc"),
                                 ctecod);
    for (p->primeiro(); !p->eof(); p->proximo())
        c.parcelas << TParcelaCTe{p->inteiro(QStringLiteral("cteplpgparc")), p->inteiro(QStringLiteral("cteplpgtccod")), p->texto(QStringLiteral("tcdes")),
                                  p->decimal(QStringLiteral("cteplpgv")), p->data(QStringLiteral("cteplpgdtvenc"))};
    c.notas = NotasDoCTe(ctecod);
    // Remembers the links as read. RemoverNota leaves this list alone, so a removed invoice is
    // still known here when the save drops its link.
    for (const TNotaCTe &n : c.notas) c.notasLidas << n.nfcod;
    return c;
}

// Only an exact "S", after trimming, counts as yes. Gravar uses the answer to decide whether
// instalments are required and stored.
bool TRegistroCTe::OperacaoGeraContas(int operacao)
{
    return ValorTexto(SelecionarValor(QStringLiteral("select opnfcpr from opnf where opnfcod = :0"), operacao)).trimmed() == QLatin1String("S");
}

// Nothing in c is assigned until the group, its CST and its CFOP have all been checked, so a
// refusal leaves the previous tax data as it was. The ICMS is then recalculated with the new rate
// and percentage.
void TRegistroCTe::AplicarGrupoTributacao(TDadosCTe &c)
{
    const QString ufEmpresa = ValorTexto(SelecionarValor(QStringLiteral("select munufsigla from mun join par on parmuncod = muncod and parcod =:0"), c.empresa)).trimmed();
    const QString ufCliente =
        ValorTexto(SelecionarValor(QStringLiteral("select munufsigla from mun join cli on climuncodent = muncod and cliparcod =:0"), c.ctedestparcod)).trimmed();
    // Equal states select the group in opnfgtcode, different ones the group in opnfgtcodi.
    const bool estadual = ufEmpresa == ufCliente;
    // the column is one of two fixed names
    const int grupo = ValorInteiro(SelecionarValor(
        QStringLiteral("select %1 from opnf where opnfcod =:0").arg(estadual ? QStringLiteral("opnfgtcode") : QStringLiteral("opnfgtcodi")), c.cteopnfcod));
    if (grupo < 1)
        throw Excecao(QStringLiteral("Essa Operação não possui Grupo de Tributação ") + (estadual ? QStringLiteral("Estadual") : QStringLiteral("InterEstadual")) +
                      QStringLiteral(" configurado."));
    const auto gt = AbrirConsulta(QStringLiteral("select gtdes,gtcstcod,gtcfopcod,gtaliqicms,gtpercredbc from gt where gtcod =:0"), grupo);
    const QString des = gt->vazia() ? QString() : gt->texto(QStringLiteral("gtdes")).trimmed();
    // CST "00" is a CST: only a missing one is refused
    const QString cst = gt->vazia() ? QString() : gt->texto(QStringLiteral("gtcstcod")).trimmed();
    // A group that has no gt row ends here too: its CST is an empty string, which toInt rejects,
    // so the reads of gt below always have a row.
    bool ok = false;
    const int cstValor = cst.toInt(&ok);
    if (!ok || cstValor < 0) throw Excecao(QStringLiteral("O Grupo de Tributação %1 não possui CST.").arg(des));
    if (gt->inteiro(QStringLiteral("gtcfopcod")) <= 0) throw Excecao(QStringLiteral("O Grupo de Tributação %1 não possui CFOP.").arg(des));
    c.ctecstcod = cstValor;
    c.ctecfopcod = gt->inteiro(QStringLiteral("gtcfopcod"));
    c.ctealiqicms = gt->decimal(QStringLiteral("gtaliqicms"));
    c.ctepercredbcicms = gt->decimal(QStringLiteral("gtpercredbc"));
    CalcularICMS(c);
}

// The percentage is the share that is taxed, not the share taken off, and 0 means the whole base.
// With a value of 1000 and a rate of 12, a percentage of 0 gives an ICMS of 120; a percentage of
// 80 taxes 800 and gives 96. In both cases ctebcicms stays 1000, since the reduced base is not
// stored.
void TRegistroCTe::CalcularICMS(TDadosCTe &c)
{
    c.ctebcicms = c.ctevl;
    const Decimal tributada = c.ctepercredbcicms > Decimal(0) ? c.ctebcicms * c.ctepercredbcicms / Decimal(100) : c.ctebcicms;
    c.ctevlicms = c.ctealiqicms / Decimal(100) * tributada;
}

// The set also takes in each code as it is added, so a code repeated within the incoming list is
// added once, like one already carried. The ICMS comes from ctevl, not from the goods value, so
// the invoices themselves do not alter it.
void TRegistroCTe::AdicionarNotas(TDadosCTe &c, const QList<TNotaCTe> &notas)
{
    QSet<int> ja;
    for (const TNotaCTe &n : c.notas) ja << n.nfcod;
    for (const TNotaCTe &n : notas) {
        if (ja.contains(n.nfcod)) continue;
        ja << n.nfcod;
        c.notas << n;
    }
    c.ctevlmerc = somaNotasCTe(c.notas);
    CalcularICMS(c);
}

// A code not in the list removes nothing. The loop must stop after removeAt, as the indexes shift.
// notasLidas is deliberately not updated: the code staying there is what allows Gravar to unlink
// the invoice instead of refusing it as unknown.
void TRegistroCTe::RemoverNota(TDadosCTe &c, int nfcod)
{
    for (int i = 0; i < c.notas.size(); ++i)
        if (c.notas[i].nfcod == nfcod) {
            c.notas.removeAt(i);
            break;
        }
    c.ctevlmerc = somaNotasCTe(c.notas);
    CalcularICMS(c);
}

void TRegistroCTe::ProporParcelas(TDadosCTe &c)
{
    if (!c.parcelas.isEmpty() || c.ctevl <= Decimal(0)) return;
    const TParcelamentoPlano plano(c.cteplpgcod, c.ctevl);
    const QString tc = ValorTexto(SelecionarValor(QStringLiteral("select tcdes from tc where tccod = :0"), c.ctetccod));
    // Collected apart and assigned only once every due date has passed. A partial list left in c
    // would count as existing instalments and block the next proposal.
    QList<TParcelaCTe> propostas;
    for (const TParcela &p : plano.Parcelas()) {
        const TParcelaCTe parcela{p.Numero, c.ctetccod, tc, p.Valor, p.Vencimento.date()};
        ValidarParcela(c, parcela);
        propostas << parcela;
    }
    c.parcelas = propostas;
}

// A missing due date is refused with the same message. Both the plan's proposals and the
// instalments already in c pass through here before a save.
void TRegistroCTe::ValidarParcela(const TDadosCTe &c, const TParcelaCTe &p)
{
    if (!p.vencimento.isValid() || c.ctedtemi > p.vencimento) throw Excecao(QStringLiteral("A data de Vencimento deve ser maior que a data de emissão"));
}

// Works on the caller's structure: the recalculated ICMS, proposed instalments and goods value
// stay in c even if a later check refuses the save. The checks come before the transaction, except
// those that need the current state of the rows, which are made inside it.
void TRegistroCTe::Gravar(TDadosCTe &c)
{
    // Judges the status as it was read; the update below tests it again in the database, where it
    // may have moved on.
    if (c.ctesta != QLatin1String("AA") || !c.protocolo.isEmpty())
        throw Excecao(QStringLiteral("Somente um CT-e com status AA e não autorizado pode ser alterado."));
    // Base and ICMS are derived again from value, rate and percentage, so any other figures in c
    // are overwritten before being stored.
    CalcularICMS(c);
    exigirCampoCTe(c.empresa > 0, "Empresa");
    exigirCampoCTe(c.ctedtemi.isValid(), "Dt. Emi.");
    exigirCampoCTe(c.ctedtsai.isValid(), "Dt. Saída");
    exigirCampoCTe(c.cteopnfcod > 0, "Operação");
    // Zero passes, being CST "00"; only the -1 of a missing CST fails.
    exigirCampoCTe(c.ctecstcod >= 0, "CST");
    exigirCampoCTe(c.ctecfopcod > 0, "CFOP");
    exigirCampoCTe(c.ctedestparcod > 0, "Cliente");
    // the recipient is read back through the customers' register: any other party could
    // never be opened again
    if (!ExisteRegistro(QStringLiteral("select 1 from cli where cliparcod = :0"), c.ctedestparcod))
        throw ErroCampoCTe(QStringLiteral("Código \"Cliente\" inexistente!"), QStringLiteral("Cliente"));
    exigirCampoCTe(c.cterespseguro >= 0 && c.cterespseguro <= 5, "Resp. Seguro");
    if (c.ctevl <= Decimal(0)) throw ErroCampoCTe(QStringLiteral("O campo: Valor deve ser maior que zero"), QStringLiteral("Valor"));
    if (c.notas.isEmpty()) throw Excecao(QStringLiteral("Informe as notas relacionadas ao CT-e"));
    // Read once and used both for the checks and for the writing, so the two cannot disagree
    // within a save.
    const bool geraContas = OperacaoGeraContas(c.cteopnfcod);
    if (geraContas) {
        // Charge type and plan are required only when the instalments have yet to be proposed;
        // instalments already present are taken as they are. The value was checked above, so
        // ProporParcelas does not return early for a zero value.
        if (c.parcelas.isEmpty()) {
            if (c.ctetccod <= 0) throw ErroCampoCTe(QStringLiteral("Preencha a Cobrança"), QStringLiteral("Cobrança"));
            if (c.cteplpgcod <= 0) throw ErroCampoCTe(QStringLiteral("Preencha o Plano de Pagamento"), QStringLiteral("Plano de Pagamento"));
            ProporParcelas(c);
        }
        Decimal soma;
        for (const TParcelaCTe &p : c.parcelas) {
            ValidarParcela(c, p);
            soma += p.valor;
        }
        // Compared as text with two decimals, so a difference that does not show at that precision
        // passes. Three instalments of 33.33 sum to 99.99 and are refused against 100.00; making
        // one of them 33.34 lets the save through.
        if (soma.paraTextoBR(2) != c.ctevl.paraTextoBR(2))
            throw Excecao(QString::fromUtf8(MsgParcelasDiferentesCTe) + QStringLiteral("\r\nValor do Conhecimento: ") + c.ctevl.paraTextoBR(2) +
                          QStringLiteral("\r\nValor das Parcelas: ") + soma.paraTextoBR(2));
    }
    c.ctevlmerc = somaNotasCTe(c.notas);
    // Must be settled before the transaction, because the insert path fills c.ctecod and the catch
    // below still needs to know which path was taken.
    const bool novo = c.ctecod <= 0;
    try {
    TControleTransacao::Executar(&c, [&] {
        const QDateTime agora = QDateTime::currentDateTime();
        // The order is that of parameters :0 to :20 in both the insert and the update, and the
        // code is appended as :21 in each. A new column has to be fitted into all three places.
        // Optional codes of 0, and an invalid departure time, are stored as null.
        const QVariantList valores{c.empresa, c.ctedtemi, c.ctedtsai, c.ctehrsai.isValid() ? QVariant(c.ctehrsai) : QVariant(), c.cteopnfcod,
                                   QVariant::fromValue(c.ctevl), c.cteobs, c.ctecstcod, c.ctecfopcod, QVariant::fromValue(c.ctebcicms),
                                   QVariant::fromValue(c.ctealiqicms), QVariant::fromValue(c.ctevlicms), QVariant::fromValue(c.ctepercredbcicms),
                                   c.cteplpgcod > 0 ? QVariant(c.cteplpgcod) : QVariant(), c.ctetccod > 0 ? QVariant(c.ctetccod) : QVariant(),
                                   c.ctedestparcod, c.ctesegparcod > 0 ? QVariant(c.ctesegparcod) : QVariant(), c.cterespseguro,
                                   QVariant::fromValue(c.ctevlmerc), ParceiroUsuarioLogado, agora};
        if (novo) {
            // Taken before the insert because the instalments, the ctexml row and the invoice
            // links all need the code. A sequence does not roll back, so a failed save leaves a
            // gap in the codes.
            c.ctecod = ValorInteiro(SelecionarValor(QStringLiteral("select nextval ('cte_ctecod_seq')")));
            QVariantList v = valores;
            v << c.ctecod;
            ExecutarComando(QStringLiteral("insert into cte (cteempparcod, ctedtemi, ctedtsai, ctehrsai, cteopnfcod, ctevl, cteobs, ctecstcod, ctecfopcod, "
                                           "ctebcicms, ctealiqicms, ctevlicms, ctepercredbcicms, cteplpgcod, ctetccod, ctedestparcod, ctesegparcod, "
                                           "cterespseguro, ctevlmerc, ctecadusuparcod, ctecadhorario, ctecod, ctenum, cteserie, ctesta, ctemodelo) "
                                           "values (:0, :1, :2, :3, :4, :5, :6, :7, :8, :9, :10, :11, :12, :13, :14, :15, :16, :17, :18, :19, :20, :21, "
                                           "0, '0', 'AA', '57')"),
                            v);
            // Brings the structure in line with the literals in the insert, which ignore what c
            // held.
            c.ctenum = 0;
            c.cteserie = QStringLiteral("0");
        } else {
            // The count of updated rows is the test: 0 means the row is gone or its status is no
            // longer "AA", and the throw abandons the whole save.
            QVariantList v = valores;
            v << c.ctecod;
            // only a CT-e still "AA" and not authorised is written (another workstation may have numbered it)
            if (ExecutarComando(QStringLiteral("update cte set cteempparcod = :0, ctedtemi = :1, ctedtsai = :2, ctehrsai = :3, cteopnfcod = :4, ctevl = :5, "
                                               "cteobs = :6, ctecstcod = :7, ctecfopcod = :8, ctebcicms = :9, ctealiqicms = :10, ctevlicms = :11, "
                                               "ctepercredbcicms = :12, cteplpgcod = :13, ctetccod = :14, ctedestparcod = :15, ctesegparcod = :16, "
                                               "cterespseguro = :17, ctevlmerc = :18, ctealtusuparcod = :19, ctealthorario = :20 "
                                               "where ctecod = :21 and ctesta = 'AA'"),
                                v) == 0)
                throw Excecao(QStringLiteral("Somente um CT-e com status AA e não autorizado pode ser alterado."));
        }
        // Instalments are replaced as a whole, not matched one by one. The delete runs even when
        // the operation creates no receivables, so those of an earlier operation do not linger.
        ExecutarComando(QStringLiteral("delete from cteplpg where cteplpgctecod = :0"), c.ctecod);
        if (geraContas)
            for (const TParcelaCTe &p : c.parcelas)
                ExecutarComando(QStringLiteral("insert into cteplpg (cteplpgctecod, cteplpgparc, cteplpgtccod, cteplpgv, cteplpgdtvenc) values (:0, :1, :2, :3, :4)"),
                                {c.ctecod, p.parcela, p.tipoCobranca, QVariant::fromValue(p.valor), p.vencimento});
        else
            c.parcelas.clear();
        // On a first save the user and time go into the creation columns; when the row exists, the
        // same two values go into the alteration columns and the creation data is kept.
        ExecutarComando(QStringLiteral("insert into ctexml (ctexmlctecod, ctexmlcadusuparcod, ctexmlcadhorario) values (:0, :1, :2) "
                                       "on conflict (ctexmlctecod) do update set ctexmlaltusuparcod = excluded.ctexmlcadusuparcod, "
                                       "ctexmlalthorario = excluded.ctexmlcadhorario"),
                        {c.ctecod, ParceiroUsuarioLogado, agora});
        // the links, the invoices linked now and those of the grid locked together in code
        // order: an invoice linked now that the grid neither lists nor had listed (linked by
        // another station meanwhile) is never dropped unseen, and an invoice of the grid that
        // another CT-e not cancelled carries (taken meanwhile) is never taken from it; the
        // save is refused naming it
        QList<int> grade;
        for (const TNotaCTe &n : c.notas) grade << n.nfcod;
        // "and" binds tighter than "or", so this selects the invoices linked to this CT-e plus
        // those of the grid. The fixed order matters for locking: two saves that both hold
        // invoices 10 and 20 lock 10 first, so one waits for the other instead of each blocking
        // the other.
        const auto ligadas = AbrirConsulta(QStringLiteral("select nfcod, nfnum, nfserie, coalesce(nfctecod, 0) as nfctecod, "
                                                          "(select o.ctesta from cte o where o.ctecod = nf.nfctecod) as outrosta from nf "
                                                          "where nfctecod = :0 and nfctecod > 0 or nfcod = any(:1::integer[]) "
                                                          "order by nfcod for update of nf"),
                                           {c.ctecod, ArrayInteirosSQL(grade)});
        for (ligadas->primeiro(); !ligadas->eof(); ligadas->proximo()) {
            const int nf = ligadas->inteiro(QStringLiteral("nfcod")), dono = ligadas->inteiro(QStringLiteral("nfctecod"));
            const QString numero = QString::number(ligadas->inteiro(QStringLiteral("nfnum"))), serie = ligadas->texto(QStringLiteral("nfserie")).trimmed();
            // A link to a CT-e whose row no longer exists gives a null status and does not block,
            // nor does one whose status is "EX"; the invoice is then relinked to this CT-e below.
            if (dono > 0 && dono != c.ctecod && !ligadas->nulo(QStringLiteral("outrosta"))
                && ligadas->texto(QStringLiteral("outrosta")).trimmed() != QLatin1String("EX"))
                throw Excecao(QStringLiteral("A nota %1 série %2 já está no CT-e %3 e não pode ser incluída neste CT-e.\r\n"
                                             "Remova-a da lista de notas antes de gravar.")
                                  .arg(numero, serie)
                                  .arg(dono));
            // Say the CT-e was read with invoices 5 and 7 and the grid now holds only 5. Invoice 5
            // passes as part of the grid and 7 as one that was read, so 7 may be unlinked. Invoice
            // 9, linked meanwhile by another station, is in neither list and reaches the throw.
            if (dono != c.ctecod || grade.contains(nf) || c.notasLidas.contains(nf)) continue;
            throw Excecao(QStringLiteral("A nota %1 série %2 foi ligada a este CT-e depois que ele foi aberto e não está na lista de notas.\r\n"
                                         "Abra o CT-e novamente antes de gravar.")
                              .arg(numero, serie));
        }
        // Must come after the loop above, which has established that each link dropped here was
        // known to this CT-e when it was read. An nfctecod of 0 makes the invoice free again.
        ExecutarComando(QStringLiteral("update nf set nfctecod = 0 where nfctecod = :0 and not (nfcod = any(:1::integer[]))"),
                        {c.ctecod, ArrayInteirosSQL(grade)});
        for (const TNotaCTe &n : c.notas) ExecutarComando(QStringLiteral("update nf set nfctecod = :0 where nfcod =:1"), {c.ctecod, n.nfcod});
        // the goods value is the sum of the invoices this save links
        c.ctevlmerc = ValorDecimal(SelecionarValor(QStringLiteral("update cte set ctevlmerc = (select coalesce(sum(nfvl), 0) from nf where nfctecod = :0) "
                                                                  "where ctecod = :1 returning ctevlmerc"),
                                                   {c.ctecod, c.ctecod}));
    });
    // Renewed only once the transaction has succeeded; the links just written become the ones that
    // the next save of the same structure may drop.
    c.notasLidas.clear();
    for (const TNotaCTe &n : c.notas) c.notasLidas << n.nfcod;
    } catch (...) {
        // Without this reset, a retry would take the update path for a code that has no row and be
        // refused. An existing CT-e keeps its code.
        if (novo) c.ctecod = 0;   // nothing was kept
        throw;
    }
}
