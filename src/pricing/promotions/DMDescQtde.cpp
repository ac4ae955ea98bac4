/*
 * Edits a quantity-discount policy with its tiers in memory, checks it and writes both in one
 * transaction. Moving in the policy set rereads the tiers of the current code. Posting the policy
 * runs ValidarRegistro, which fills open contexts, requires a tier and looks for another active
 * policy; Salvar then repeats the checks that other users can upset, this time under locks.
 * AlternarStatus goes through the same save, while Duplicar only prepares a copy that a later
 * Salvar stores. Code 0 marks a policy, and its tiers, not yet stored.
 */
#include "pricing/promotions/DMDescQtde.h"

#include "framework/core/Excecao.h"
#include "framework/crud/DuplicacaoRegistro.h"
#include "framework/data/GravacaoRegistro.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/session/Sessao.h"

namespace {
const QStringList kColunasDescQtde = {
    QStringLiteral("dqcod"),        QStringLiteral("dqdescricao"),  QStringLiteral("dqcadusuparcod"), QStringLiteral("dqcadhorario"),
    QStringLiteral("dqaltusuparcod"), QStringLiteral("dqalthorario"), QStringLiteral("dqacao"),        QStringLiteral("dqsta"),
    QStringLiteral("dqdtini"),      QStringLiteral("dqdtfim"),      QStringLiteral("dqfv"),           QStringLiteral("dqtipo"),
    QStringLiteral("dqprocod"),     QStringLiteral("dquvecod"),     QStringLiteral("dqempparcod"),    QStringLiteral("dqloccod"),
    QStringLiteral("dqplpgcod"),    QStringLiteral("dqatepzmedio"), QStringLiteral("dqpraccod"),      QStringLiteral("dqlpcod")};
const QStringList kColunasIntervalo = {QStringLiteral("dqidqcod"), QStringLiteral("dqiqtde"), QStringLiteral("dqiqtate"),
                                       QStringLiteral("dqitaxa"), QStringLiteral("dqivl")};

// Null and 0 read the same, so "no code" needs a single test in the callers.
int inteiroCampo(const TDataSet &ds, const char *nome)
{
    const TCampo &c = ds.campo(QString::fromLatin1(nome));
    return c.nulo() ? 0 : c.inteiro();
}
} // namespace

TDMDescQtde::TDMDescQtde(QObject *dono)
    : TDataModuleCadastro(dono, QStringLiteral("descqtde"), {QStringLiteral("dqcod")}, kColunasDescQtde),
      QIDescQtde(QStringLiteral("select dqidqcod, dqiqtde, dqiqtate, dqitaxa, dqivl from descqtdei where dqidqcod = :0 order by dqiqtde, dqiqtate")),
      DsIDescQtde(&QIDescQtde)
{
    Q.nome = QStringLiteral("QDescQtde");
    QIDescQtde.nome = QStringLiteral("QIDescQtde");
    NomeSequencia = QStringLiteral("descqtde_dqcod_seq");
    // The key is the policy with both bounds: 10 to 20 and 10 to 30 are two tiers of the same
    // policy.
    QIDescQtde.atualizacao() =
        AtualizacaoTabela(QStringLiteral("descqtdei"), {QStringLiteral("dqidqcod"), QStringLiteral("dqiqtde"), QStringLiteral("dqiqtate")},
                          kColunasIntervalo);
    DsIDescQtde.definirAutoEdicao(false);
    Q.definirCampo(QStringLiteral("dqcod")).definirRotulo(QStringLiteral("Código"));
    Q.definirCampo(QStringLiteral("dqdescricao")).definirRotulo(QStringLiteral("Descrição")).definirTamanho(254);
    Q.definirCampo(QStringLiteral("dqprocod")).definirRotulo(QStringLiteral("Produto")).definirObrigatorio(true);
    Q.definirCampo(QStringLiteral("dquvecod")).definirRotulo(QStringLiteral("Embalagem")).definirObrigatorio(true);
    Q.definirCampo(QStringLiteral("dqempparcod")).definirRotulo(QStringLiteral("Empresa"));
    Q.definirCampo(QStringLiteral("dqloccod")).definirRotulo(QStringLiteral("Localidade"));
    Q.definirCampo(QStringLiteral("dqplpgcod")).definirRotulo(QStringLiteral("Plano de Pagamento"));
    Q.definirCampo(QStringLiteral("dqpraccod")).definirRotulo(QStringLiteral("Praça"));
    Q.definirCampo(QStringLiteral("dqlpcod")).definirRotulo(QStringLiteral("Livro de Preço"));
    Q.definirCampo(QStringLiteral("dqatepzmedio")).definirRotulo(QStringLiteral("Prazo Médio"));
    QIDescQtde.definirCampo(QStringLiteral("dqiqtde")).definirRotulo(QStringLiteral("QT De (>=)"));
    QIDescQtde.definirCampo(QStringLiteral("dqiqtate")).definirRotulo(QStringLiteral("Qt Até (<=) "));
    QIDescQtde.definirCampo(QStringLiteral("dqitaxa")).definirRotulo(QStringLiteral("% Desconto")).definirFormatoExibicao(QStringLiteral("#,##0.00"));
    QIDescQtde.definirCampo(QStringLiteral("dqivl")).definirRotulo(QStringLiteral("R$ Valor")).definirFormatoExibicao(QStringLiteral("#,##0.00"));
    QIDescQtde.definirCampo(QStringLiteral("dqidqcod")).definirVisivel(false);
    CampoFocoNovoRegistro = QStringLiteral("dqdescricao");
    ExigirCodigoExistente(QStringLiteral("dqprocod"), QStringLiteral("select 1 from pro where procod = :0"));
    // Company 0 means every company and has no row in emp, so the query accepts it outright;
    // company 7 passes only when emp has empparcod 7.
    ExigirCodigoExistente(QStringLiteral("dqempparcod"),
                          QStringLiteral("select 1 where cast(:0 as integer) = 0 or exists (select 1 from emp where empparcod = cast(:0 as integer))"));
    // The product code is compared as text, so a pattern can match part of it. The inner joins
    // leave out policies whose product or packaging is no longer registered.
    SQLBusca = QStringLiteral("select dqcod, dqdescricao, procod as Produto, prodes || ' ' || uvedes as Descricao, dqdtini, dqdtfim "
                              "from descqtde join pro on procod = dqprocod join uve on uvecod = dquvecod "
                              "where cast(dqprocod as varchar) like :0 order by dqcod desc, procod");
    Q.zerarParametros();
    // Opened under code 0 so that the tiers have their fields before any policy is current.
    abrirIntervalos(0);
}

int TDMDescQtde::Codigo() const { return Q.ativo() && !Q.vazio() ? inteiroCampo(Q, "dqcod") : 0; }

void TDMDescQtde::abrirIntervalos(int codigo)
{
    QIDescQtde.fechar();
    QIDescQtde.definirParametros(codigo);
    QIDescQtde.abrir();
}

// The leading :: calls the free function; without it the member of the same name would hide it.
TUsoPolitica TDMDescQtde::ConsultarPoliticaUtilizada() const { return ::ConsultarPoliticaUtilizada(Codigo()); }

void TDMDescQtde::VerificarPoliticaUtilizada() const
{
    // An empty text means the policy is not in use.
    const QString texto = TextoPoliticaUtilizada(ConsultarPoliticaUtilizada());
    if (!texto.isEmpty()) throw Excecao(texto);
}

void TDMDescQtde::QNewRecord(TDataSet &ds)
{
    TDataModuleBase::QNewRecord(ds);
    ds.campo(QStringLiteral("dqcadusuparcod")).definirValor(ParceiroUsuarioLogado);
    // A new policy has no one who changed it; ValidarRegistro fills this field from the second
    // save on.
    ds.campo(QStringLiteral("dqaltusuparcod")).definirValor(QVariant());
    ds.campo(QStringLiteral("dqsta")).definirValor(QStringLiteral("A"));
    ds.campo(QStringLiteral("dqtipo")).definirValor(QStringLiteral("A"));
    ds.campo(QStringLiteral("dqfv")).definirValor(QStringLiteral("S"));
    // empty codes: the product to be typed, and every context open (stored as 0 at the save)
    for (const char *c : {"dqprocod", "dquvecod", "dqempparcod", "dqloccod", "dqplpgcod", "dqpraccod", "dqlpcod", "dqatepzmedio"})
        ds.campo(QString::fromLatin1(c)).definirValor(QVariant());
    // Called after the defaults, so the base handler finds them in place.
    TDataModuleCadastro::QNewRecord(ds);
}

// Runs when the policy is posted, before anything reaches the database; an exception here leaves
// the row in edit.
void TDMDescQtde::ValidarRegistro(TDataSet &ds)
{
    TDataModuleCadastro::ValidarRegistro(ds);
    // Contexts left empty are stored as 0, meaning open to all. Product and packaging are not in
    // this list because they are mandatory, and the base check must still see them empty.
    for (const char *c : {"dqempparcod", "dqloccod", "dqplpgcod", "dqpraccod", "dqlpcod", "dqatepzmedio"})
        if (ds.campo(QString::fromLatin1(c)).nulo()) ds.campo(QString::fromLatin1(c)).definirValor(0);
    const bool ativa = ds.campo(QStringLiteral("dqsta")).texto() == QLatin1String("A");
    // Only an active policy can clash with another, so an inactive one skips the lookup and counts
    // as 0.
    const int existente = ativa ? PoliticaAtivaExistente(inteiroCampo(ds, "dqprocod"), inteiroCampo(ds, "dquvecod"), inteiroCampo(ds, "dqcod"),
                                                         inteiroCampo(ds, "dqlpcod"))
                                : 0;
    // Tested before the clash found above, so a policy with both problems reports the missing tier
    // first.
    if (!QIDescQtde.ativo() || QIDescQtde.vazio()) throw Excecao(QStringLiteral("Informe pelo menos um intervalo com sua respectiva taxa."));
    if (existente > 0) throw Excecao(TextoPoliticaExistente(existente));
    const QDateTime agora = DataHoraServidor();
    // Insert state with code 0 means a first save and gets the registration time. Anything else
    // gets the change stamps: policy 12 in edit keeps dqcadhorario and takes a new dqalthorario.
    if (ds.estado() == EstadoDataSet::Insercao && inteiroCampo(ds, "dqcod") == 0) {
        ds.campo(QStringLiteral("dqcadhorario")).definirValor(agora);
    } else {
        ds.campo(QStringLiteral("dqaltusuparcod")).definirValor(ParceiroUsuarioLogado);
        ds.campo(QStringLiteral("dqalthorario")).definirValor(agora);
    }
}

void TDMDescQtde::QBeforeDelete(TDataSet &ds)
{
    TDataModuleCadastro::QBeforeDelete(ds);
    // Raising here, before the row is removed, is what stops the deletion of a policy already
    // used.
    VerificarPoliticaUtilizada();
}

void TDMDescQtde::QAfterScroll(TDataSet &ds)
{
    abrirIntervalos(Codigo());
    TDataModuleCadastro::QAfterScroll(ds);
}

// Looks for the exact pair of bounds, not for the tier that holds a quantity: with a tier 1 to 10,
// asking for 1 and 5 finds nothing.
bool TDMDescQtde::LocalizarIntervalo(int de, int ate)
{
    return QIDescQtde.ativo() && QIDescQtde.localizar(QStringList{QStringLiteral("dqiqtde"), QStringLiteral("dqiqtate")}, QVariantList{de, ate});
}

// Since the range identifies the tier, a changed bound makes a new one: writing 1 to 12 after 1 to
// 10 leaves both rows. To change a range, remove the old one with ExcluirIntervalo first.
void TDMDescQtde::GravarIntervalo(const TIntervalo &i)
{
    if (!QIDescQtde.ativo()) abrirIntervalos(Codigo());
    if (LocalizarIntervalo(i.de, i.ate))
        QIDescQtde.editar();
    else
        QIDescQtde.acrescentar();
    QIDescQtde.campo(QStringLiteral("dqidqcod")).definirValor(Codigo());
    QIDescQtde.campo(QStringLiteral("dqiqtde")).definirValor(i.de);
    QIDescQtde.campo(QStringLiteral("dqiqtate")).definirValor(i.ate);
    QIDescQtde.campo(QStringLiteral("dqitaxa")).definirValor(QVariant::fromValue(i.taxa));
    QIDescQtde.campo(QStringLiteral("dqivl")).definirValor(QVariant::fromValue(i.valor));
    QIDescQtde.gravar();
}

void TDMDescQtde::ExcluirIntervalo(int de, int ate)
{
    // A range not in the list is ignored; a removal stays in the cache until Salvar applies it.
    if (LocalizarIntervalo(de, ate)) QIDescQtde.excluir();
}

void TDMDescQtde::Salvar(bool verificarUso)
{
    // Read before the post below, which ends the edit state.
    const bool alterando = Q.estado() == EstadoDataSet::Edicao;
    // The open tier is posted before the policy, because ValidarRegistro counts the tiers and
    // would refuse a policy whose only tier is still being typed.
    if (QIDescQtde.editando()) QIDescQtde.gravar();
    if (Q.editando()) Q.gravar();
    const int codigo = Codigo();
    TControleTransacao::Executar(this, [&] {
        if (alterando && verificarUso) {
            // The row lock lasts until the transaction ends, so no one else can change this policy
            // between the in-use test and the write.
            SelecionarValor(QStringLiteral("select dqcod from descqtde where dqcod = :0 for update"), codigo);
            VerificarPoliticaUtilizada();
        }
        // ValidarRegistro made this check without a lock, and another user may have activated a
        // policy for the same product since then.
        if (Q.campo(QStringLiteral("dqsta")).texto() == QLatin1String("A"))
            TravarEVerificarPoliticaAtiva(inteiroCampo(Q, "dqprocod"), inteiroCampo(Q, "dquvecod"), codigo, inteiroCampo(Q, "dqlpcod"));
        // The policy goes first, as its tiers point to it.
        if (Q.atualizacoesPendentes()) AplicarAtualizacoesTransacao(&Ds);
        const qint64 marca = QIDescQtde.marcador();
        for (QIDescQtde.primeiro(); !QIDescQtde.eof(); QIDescQtde.proximo()) {
            // Only tiers added before the policy had a code need one: with new policy 40, tiers
            // under 0 move to 40 and the others stay untouched.
            if (inteiroCampo(QIDescQtde, "dqidqcod") > 0) continue;
            QIDescQtde.editar();
            QIDescQtde.campo(QStringLiteral("dqidqcod")).definirValor(codigo);
            QIDescQtde.gravar();
        }
        // Puts the tier list back on the row where it stood before the loop.
        QIDescQtde.irParaMarcador(marca);
        if (QIDescQtde.atualizacoesPendentes()) AplicarAtualizacoesTransacao(&DsIDescQtde);
    });
    abrirIntervalos(codigo);
    if (Q.aposRolar) Q.aposRolar(Q);
}

// Any status other than "A" becomes "A". The change goes through ValidarRegistro, so a policy
// without tiers cannot be toggled, nor one activated against an existing active policy.
QString TDMDescQtde::AlternarStatus()
{
    Q.editar();
    const QString novo = Q.campo(QStringLiteral("dqsta")).texto() == QLatin1String("A") ? QStringLiteral("I") : QStringLiteral("A");
    Q.campo(QStringLiteral("dqsta")).definirValor(novo);
    // Without the in-use test, so that a policy already used in orders can still be switched off.
    Salvar(false);
    return novo;
}

void TDMDescQtde::Duplicar(const QList<QWidget *> &descricoes)
{
    const int origem = Codigo();
    if (origem <= 0) return;
    // QVariant keeps an empty rate or value empty in the copy instead of turning it into 0.
    struct Linha {
        QVariant de, ate, taxa, vl;
    };
    QList<Linha> intervalos;
    // The tiers are taken out first, because the duplication changes the current row and
    // abrirIntervalos(0) empties the list.
    for (QIDescQtde.primeiro(); !QIDescQtde.eof(); QIDescQtde.proximo())
        intervalos << Linha{QIDescQtde.campo(QStringLiteral("dqiqtde")).valor(), QIDescQtde.campo(QStringLiteral("dqiqtate")).valor(),
                            QIDescQtde.campo(QStringLiteral("dqitaxa")).valor(), QIDescQtde.campo(QStringLiteral("dqivl")).valor()};
    DuplicarRegistro(&Ds, descricoes, QStringLiteral("select ") + kColunasDescQtde.join(QStringLiteral(", ")) + QStringLiteral(" from descqtde where dqcod = :0"),
                     origem);
    const QDateTime agora = DataHoraServidor();
    // Code 0 makes the copy count as a new policy at the save, which then hands its real code to
    // the tiers.
    Q.campo(QStringLiteral("dqcod")).definirValor(0);
    Q.campo(QStringLiteral("dqcadhorario")).definirValor(agora);
    Q.campo(QStringLiteral("dqalthorario")).definirValor(agora);
    Q.campo(QStringLiteral("dqcadusuparcod")).definirValor(ParceiroUsuarioLogado);
    Q.campo(QStringLiteral("dqaltusuparcod")).definirValor(ParceiroUsuarioLogado);
    // The copy starts active even when its source is not, so the active-policy check applies to it
    // at the save.
    Q.campo(QStringLiteral("dqsta")).definirValor(QStringLiteral("A"));
    abrirIntervalos(0);
    // The tiers go only to the cache; nothing of the copy is stored until Salvar.
    for (const Linha &l : intervalos) {
        QIDescQtde.acrescentar();
        QIDescQtde.campo(QStringLiteral("dqidqcod")).definirValor(0);
        QIDescQtde.campo(QStringLiteral("dqiqtde")).definirValor(l.de);
        QIDescQtde.campo(QStringLiteral("dqiqtate")).definirValor(l.ate);
        QIDescQtde.campo(QStringLiteral("dqitaxa")).definirValor(l.taxa);
        QIDescQtde.campo(QStringLiteral("dqivl")).definirValor(l.vl);
        QIDescQtde.gravar();
    }
}
