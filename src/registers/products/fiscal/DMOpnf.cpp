/*
 * Edits a fiscal operation (Q, table opnf) together with its print-layout link for the company in
 * EmpresaAtual (QEOL, table eol). Scrolling Q reopens QEOL for the current code, so the two stay
 * in step, and the insert, edit and cancel methods move both datasets. GravarOperacao runs the
 * checks, takes snapshots of both records, writes them in one transaction and reopens the
 * operation. Deletion relies on a code kept by QBeforeDelete and used by QAfterDelete. The checks
 * depend on the operation's nature, its type and whether it already has invoices.
 */
#include "registers/products/fiscal/DMOpnf.h"

#include "framework/core/Excecao.h"
#include "framework/data/CamposObrigatorios.h"
#include "framework/data/ExcecaoDataSet.h"
#include "framework/data/GravacaoRegistro.h"
#include "framework/data/RetratoEdicao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/search/MemoriaCodigo.h"
#include "framework/session/ParametrosSessao.h"
#include "framework/session/Sessao.h"

namespace {

const QStringList kColunasOpnf{
    "opnfcod",          "opnfdes",           "opnfnat",           "opnftopnfcod",       "opnftrat",
    "opnfsta",          "opnfsit",           "opnfesp",           "opnfcc",             "opnf_conta_id",
    "opnf_cc_id",       "opnfcpr",           "opnfcv",            "opnfcped",           "opnfcfop",
    "opnfcfopcode",     "opnfcfopcodi",      "opnfcfopcodincontricms", "opnfgt",        "opnfgtcode",
    "opnfgtcodi",       "opnfpiscofins",     "opnfpis_cst",       "opnfcofins_cst",     "opnfpis",
    "opnfcofins",       "opnfpis_percred",   "opnfcofins_percred", "opnfpis_aliqvalor", "opnfcofins_aliqvalor",
    "opnfipi",          "opnfcstipi",        "opnfaliqipi",       "opnftipoemissaonf",  "opnfdispfv",
    "opnfusaentregafutura", "opnfusaipinoicms", "opnfestpend",    "opnfnaovalidanfentrada", "opnf_nao_mov_est",
    "opnf_fat_auto",    "opnfbloqest",       "opnfobs",           "opnforigem",         "opnf_vende_pra_cpf",
    "opnfcorresp",      "opnfccpcgcccod",    "opnfccpcgpcgcod",   "opnfpcgcod",         "opnf_ccc_id"};
// Serves both the select that opens QEOL and the column list of its updates, so a column added
// here is read and written alike. The first two are the key: one link per company and operation.
const QStringList kColunasEOL{"eolempparcod", "eolopnfcod", "eollaycod", "eol_vende_cpf"};
const QStringList kChavesEOL{"eolempparcod", "eolopnfcod"};

const QString kOperacaoCadastrada = QStringLiteral("Código de Operação da Nota Fiscal já cadastrado.");

// Only a capital "S" counts as set once blanks are trimmed; null, empty and "N" all read as not
// set.
bool marcado(const TCampo &c) { return c.texto().trimmed() == QLatin1String("S"); }

// A filled code that the SELECT (":0" the code, then the further values) does not find.
void exigirCodigo(TCampo &c, const QString &sql, const QVariantList &mais = {})
{
    // An empty field passes, because whether a code is obligatory is decided by other checks; this
    // one only refuses a code that leads nowhere.
    if (c.nulo() || c.texto().trimmed().isEmpty()) return;
    // The field's value is bound as :0 and the entries of mais follow from :1 on, so their order
    // must match the placeholders in the SQL.
    if (!ExisteRegistro(sql, QVariant(QVariantList{c.valor()} + mais)))
        throw TExcecaoDataSet(QStringLiteral("Código \"") + c.rotulo() + QStringLiteral("\" inexistente!"), &c);
}

} // namespace

const QStringList TDMOpnf::TiposComRateio{"SE", "CF", "CT"};
// Every type here must also be in TiposComRateio. Otherwise ValidarRegistro would demand an
// apportionment for the type and then blank it in the next step.
const QStringList TDMOpnf::TiposRateioObrigatorio{"SE", "CF"};

TDMOpnf::TDMOpnf(QObject *dono)
    : TDataModuleCadastro(dono, QStringLiteral("opnf"), {QStringLiteral("opnfcod")}, kColunasOpnf),
      QEOL(QStringLiteral("select ") + kColunasEOL.join(u',') + QStringLiteral(" from eol where eolempparcod = :0 and eolopnfcod = :1")),
      DsEOL(&QEOL)
{
    // The link goes into insert or edit through this module's methods, along with the operation,
    // and not because someone types in one of its controls.
    DsEOL.definirAutoEdicao(false);
    QEOL.atualizacao() = AtualizacaoTabela(QStringLiteral("eol"), kChavesEOL, kColunasEOL);
    // These labels reach the user in messages: exigirCodigo builds its text from rotulo(), so an
    // unknown opnf_conta_id is reported as Código "Conta" inexistente!
    const std::pair<const char *, const char *> rotulos[] = {
        {"opnfcod", "Código"},          {"opnfdes", "Descrição"},        {"opnfnat", "Natureza da Operação"},
        {"opnftopnfcod", "Tipo de Operação"}, {"opnfesp", "Espécie"},    {"opnf_conta_id", "Conta"},
        {"opnf_cc_id", "Centro de Custo"}, {"opnfcfopcode", "C.F.O.P. Estadual"}, {"opnfcfopcodi", "C.F.O.P. InterEstadual"},
        {"opnfcfopcodincontricms", "C.F.O.P. InterEstadual para cliente não  contribuinte"},
        {"opnfgtcode", "Grupo de Tributacão Estadual"}, {"opnfgtcodi", "Grupo de Tributação InterEstadual"},
        {"opnfpis_cst", "CST"},         {"opnfcofins_cst", "CST"},       {"opnfcstipi", "CST"},
        {"opnftrat", "Rateio"},         {"opnfsta", "Status"},           {"opnfsit", "Situação"}};
    for (const auto &[campo, rotulo] : rotulos) Q.definirCampo(QString::fromLatin1(campo)).definirRotulo(QString::fromUtf8(rotulo));
    // Marks the fields that ValidarCamposObrigatorios demands on save. The layout of the link is
    // marked the same way further down, but is demanded only while QEOL is being edited.
    for (const char *c : {"opnfdes", "opnfnat", "opnftopnfcod", "opnfesp", "opnf_conta_id"})
        Q.definirCampo(QString::fromLatin1(c)).definirObrigatorio(true);
    Q.definirCampo(QStringLiteral("opnfdes")).definirTamanho(40);
    QEOL.definirCampo(QStringLiteral("eollaycod")).definirRotulo(QStringLiteral("Layout")).definirObrigatorio(true);
    QEOL.definirCampo(QStringLiteral("eol_vende_cpf")).definirRotulo(QStringLiteral("Vende p/ CPF"));
    QEOL.aoNovoRegistro = [](TDataSet &ds) { ds.campo(QStringLiteral("eol_vende_cpf")).definirValor(QStringLiteral("N")); };
    CampoFocoNovoRegistro = QStringLiteral("opnfcod");
    // A single invoice is enough to refuse the deletion, whatever its status. This is stricter
    // than PossuiNotasFaturadas, which leaves out invoices with status 'EX': an operation with
    // only such invoices can change its status but cannot be deleted.
    RecusarExclusaoSe(QStringLiteral("select nfnum from nf where nfopnfcod= :0 limit 1"),
                      QStringLiteral("Exclusão Rejeitada. Operação da Nota está sendo utilizada em Notas Fiscais!"));
    RecusarExclusaoSe(QStringLiteral("select nfodopnfcod from nfod where nfodopnfcod= :0 limit 1"),
                      QStringLiteral("Exclusão Rejeitada. Operação da Nota está sendo utilizada em Outras Despesas da Nota Fiscal!"));
}

// ---------------------------------------------------------------- the record and its link

void TDMOpnf::AbrirOperacao(int codigo) { Abrir(codigo); }

// Reopens QEOL for the company and the operation Q stands on. Closing first discards the previous
// operation's link and lets the new parameters take effect.
void TDMOpnf::abrirLigacao()
{
    QEOL.fechar();
    // With no current operation, or one whose code is still null, 0 is bound. ValidarRegistro
    // refuses codes of 0 or less, so QEOL opens without a row but stays active and usable for an
    // insert.
    const QVariant codigo = Q.ativo() && !Q.vazio() ? Q.campo(QStringLiteral("opnfcod")).valor() : QVariant(0);
    QEOL.definirParametros(QVariantList{EmpresaAtual, codigo.isValid() ? codigo : QVariant(0)});
    QEOL.abrir();
}

void TDMOpnf::QAfterScroll(TDataSet &ds)
{
    // The link is reopened before the inherited handler runs, so whatever reacts there already
    // finds the link of the new row.
    abrirLigacao();
    TDataModuleCadastro::QAfterScroll(ds);
}

void TDMOpnf::IncluirOperacao()
{
    // The operation must go first: a scroll raised by Incluir reopens QEOL through QAfterScroll
    // and would discard a link row inserted earlier. The link is then opened if needed, freed from
    // any leftover edit and put in insert.
    Incluir();
    if (!QEOL.ativo()) abrirLigacao();
    if (QEOL.editando()) QEOL.cancelar();
    QEOL.inserir();
}

// An operation without a link in the company starts one.
void TDMOpnf::AlterarOperacao()
{
    if (!Q.ativo() || Q.vazio()) return;
    Editar();
    if (!QEOL.ativo()) abrirLigacao();
    // A link already in insert or edit is left as it is, which keeps the values typed so far.
    if (QEOL.editando()) return;
    if (QEOL.vazio()) QEOL.inserir();
    else QEOL.editar();
}

void TDMOpnf::CancelarOperacao()
{
    // Cancelling Q may already cancel the link through QAfterCancel. The second test covers a link
    // left in edit while the operation itself was not.
    if (Q.editando()) Q.cancelar();
    if (QEOL.editando()) QEOL.cancelar();
}

void TDMOpnf::QAfterCancel(TDataSet &ds)
{
    // Covers a cancel made directly on the dataset, without CancelarOperacao, so the link does not
    // stay in edit on its own.
    if (QEOL.editando()) QEOL.cancelar();
    TDataModuleCadastro::QAfterCancel(ds);
}

void TDMOpnf::QNewRecord(TDataSet &ds)
{
    TDataModuleCadastro::QNewRecord(ds);
    ds.campo(QStringLiteral("opnfdes")).definirValor(QString());
    ds.campo(QStringLiteral("opnftipoemissaonf")).definirValor(QStringLiteral("T"));
    // The nature must hold a value from the start, since validarCodigos filters the accounts and
    // the CFOPs by it.
    ds.campo(QStringLiteral("opnfnat")).definirValor(QStringLiteral("E"));
    ds.campo(QStringLiteral("opnfesp")).definirValor(QStringLiteral("NF"));
    ds.campo(QStringLiteral("opnftrat")).definirValor(QString());
    // With these flags at "N", marcado is false for opnfcfop and opnfgt, so a new operation needs
    // no CFOP or tax group of its own until the user sets them.
    for (const char *c : {"opnfcv", "opnfcpr", "opnfcped", "opnfcfop", "opnfgt", "opnfusaentregafutura", "opnfusaipinoicms", "opnfdispfv",
                          "opnfestpend", "opnfnaovalidanfentrada"})
        ds.campo(QString::fromLatin1(c)).definirValor(QStringLiteral("N"));
}

bool TDMOpnf::PossuiNotasFaturadas() const
{
    const TCampo &codigo = Q.campo(QStringLiteral("opnfcod"));
    // Counts by the stored code, not the one on screen: if operation 10 is being renumbered to 20,
    // the invoices of 10 are what matter. A record in insert has no stored code and so has no
    // invoices.
    const QVariant armazenado = Q.estado() == EstadoDataSet::Insercao ? QVariant() : codigo.valorAntigo();
    if (!armazenado.isValid()) return false;
    return ValorInteiro(SelecionarValor(QStringLiteral("select count(nfnum) from nf where nfopnfcod=:0 and nfsta <>'EX'"), armazenado)) > 0;
}

// ---------------------------------------------------------------- checks

void TDMOpnf::validarUtilizacoes()
{
    TCampo &cfopEstadual = Q.campo(QStringLiteral("opnfcfopcode"));
    // Refuses only when all the CFOP fields are empty. ValidarRegistro is stricter later and wants
    // both the state and the interstate code: with only opnfcfopcodi filled, this check passes and
    // that one stops the save.
    if (marcado(Q.campo(QStringLiteral("opnfcfop"))) && cfopEstadual.nulo() && Q.campo(QStringLiteral("opnfcfopcodi")).nulo() &&
        Q.campo(QStringLiteral("opnfcfopcodincontricms")).nulo())
        throw TExcecaoDataSet(QStringLiteral("A operaçao está marcada para utilizar CFOP's específicos, mas nenhum foi informado"), &cfopEstadual);
    TCampo &gtEstadual = Q.campo(QStringLiteral("opnfgtcode"));
    if (marcado(Q.campo(QStringLiteral("opnfgt"))) && gtEstadual.nulo() && Q.campo(QStringLiteral("opnfgtcodi")).nulo())
        throw TExcecaoDataSet(QStringLiteral("A operaçao está marcada para utilizar Grupos de tributaçao específicos, mas nenhum foi informado"),
                              &gtEstadual);
}

void TDMOpnf::validarCodigos(TDataSet &ds)
{
    const QString natureza = ds.campo(QStringLiteral("opnfnat")).texto().trimmed();
    exigirCodigo(ds.campo(QStringLiteral("opnftopnfcod")), QStringLiteral("select topnfcod from topnf where topnfcod = :0"));
    // The account must be shown for operations, not be inactive and have a type that suits the
    // nature. With nature 'E', an account of type 'D' is accepted; one of type 'R' matches neither
    // branch and is reported as nonexistent.
    exigirCodigo(ds.campo(QStringLiteral("opnf_conta_id")),
                 QStringLiteral("select conta_id from conta where conta_id = :0 and conta_showtela_opnf = 'S' and conta_status <> 'I' and "
                                "((:1 = 'E' and conta_tipo in ('D','I','C','S')) or (:1 = 'S' and conta_tipo in ('E','R')))"),
                 {natureza});
    // Only active cost centres of level NivelMaximoCentroCusto are accepted; when that value is 0
    // the level is not checked.
    exigirCodigo(ds.campo(QStringLiteral("opnf_cc_id")),
                 QStringLiteral("select cc_id from centro_custo where cc_id = :0 and cc_ativo = 'S' and (cc_nivel = :1 or :1 = 0)"),
                 {NivelMaximoCentroCusto});
    // The CFOP must have the operation's own nature, so switching opnfnat from 'E' to 'S' makes
    // codes chosen earlier fail here even though they exist.
    for (const char *c : {"opnfcfopcode", "opnfcfopcodi", "opnfcfopcodincontricms"})
        exigirCodigo(ds.campo(QString::fromLatin1(c)), QStringLiteral("select cfopcod from cfop where cfopcod = :0 and cfopnat = :1"), {natureza});
    for (const char *c : {"opnfgtcode", "opnfgtcodi"})
        exigirCodigo(ds.campo(QString::fromLatin1(c)), QStringLiteral("select gtcod from gt where gtcod = :0"));
    // The CST must belong to the tax regime of the current company: the join goes through emp, so
    // a code that exists only under another regime is refused.
    for (const char *c : {"opnfpis_cst", "opnfcofins_cst"})
        exigirCodigo(ds.campo(QString::fromLatin1(c)),
                     QStringLiteral("select cstpiscofins_cod from cstpiscofins join emp on empregtribcod = cstpiscofins_regtribcod "
                                    "where cstpiscofins_cod = :0 and empparcod = :1"),
                     {EmpresaAtual});
    exigirCodigo(ds.campo(QStringLiteral("opnfcstipi")), QStringLiteral("select cst_ipicod from cst_ipi where cst_ipicod = :0"));
    // The layout is checked only when the link is about to be written, and it must be assigned to
    // the current company through el as well as exist in lay.
    if (QEOL.editando())
        exigirCodigo(QEOL.campo(QStringLiteral("eollaycod")),
                     QStringLiteral("select laycod from lay where laycod = :0 and exists (select 1 from el where ellaycod = laycod and "
                                    "elempparcod = :1)"),
                     {EmpresaAtual});
}

void TDMOpnf::ValidarRegistro(TDataSet &ds)
{
    TCampo &codigo = ds.campo(QStringLiteral("opnfcod"));
    if (codigo.nulo() || codigo.inteiro() <= 0)
        throw TExcecaoDataSet(QStringLiteral("É necessário preencher o Número da Operação com um valor maior que zero."), &codigo);
    // The lookup is skipped while the code is unchanged, since an edited operation would otherwise
    // find its own row and be refused as a duplicate.
    if ((ds.estado() == EstadoDataSet::Insercao || !ValoresIguais(codigo.valor(), codigo.valorAntigo())) &&
        ExisteRegistro(QStringLiteral("select opnfcod from opnf where opnfcod=:0"), codigo.valor()))
        throw TExcecaoDataSet(kOperacaoCadastrada, &codigo);
    validarCodigos(ds);
    if (marcado(ds.campo(QStringLiteral("opnfcfop"))) &&
        (ds.campo(QStringLiteral("opnfcfopcode")).nulo() || ds.campo(QStringLiteral("opnfcfopcodi")).nulo()))
        throw TExcecaoDataSet(QStringLiteral("Informe os C.F.O.P.s da Operação da Nota Fiscal."), &ds.campo(QStringLiteral("opnfcfopcode")));
    if (marcado(ds.campo(QStringLiteral("opnfgt"))) &&
        (ds.campo(QStringLiteral("opnfgtcode")).nulo() || ds.campo(QStringLiteral("opnfgtcodi")).nulo()))
        throw TExcecaoDataSet(QStringLiteral("Informe os Grupos de Tributações da Operação da Nota Fiscal."), &ds.campo(QStringLiteral("opnfgtcode")));
    const QString tipo = ds.campo(QStringLiteral("opnftopnfcod")).texto().trimmed();
    TCampo &rateio = ds.campo(QStringLiteral("opnftrat"));
    if (TiposRateioObrigatorio.contains(tipo) && rateio.texto().trimmed().isEmpty())
        throw TExcecaoDataSet(QStringLiteral("Informe o tipo de rateio."), &rateio);
    // A type outside the list loses its apportionment silently. For example, changing from "SE" to
    // a type not listed blanks opnftrat, while "CT" keeps a chosen value and also accepts an empty
    // one.
    if (!TiposComRateio.contains(tipo) && !rateio.texto().isEmpty()) rateio.definirValor(QString());
    if (ds.estado() == EstadoDataSet::Edicao && PossuiNotasFaturadas()) {
        // the stored values come back on screen
        TCampo &status = ds.campo(QStringLiteral("opnfsta"));
        if (!ValoresIguais(status.valor(), status.valorAntigo())) {
            // The old value is put back before raising, so the user sees the stored status again
            // and a second save is not stopped by the same change.
            status.definirValor(status.valorAntigo());
            throw TExcecaoDataSet(QStringLiteral("Essa operação já possui notas faturadas. O Status não pode ser alterado."), &status);
        }
        // Only a link that already existed is locked. One in insert has no former layout, so an
        // invoiced operation can still receive its first link in this company.
        if (QEOL.estado() == EstadoDataSet::Edicao) {
            TCampo &layout = QEOL.campo(QStringLiteral("eollaycod"));
            if (!ValoresIguais(layout.valor(), layout.valorAntigo())) {
                layout.definirValor(layout.valorAntigo());
                throw TExcecaoDataSet(QStringLiteral("Essa operação já possui notas faturadas. O Layout não pode ser alterado."), &layout);
            }
        }
    }
}

// ---------------------------------------------------------------- save

void TDMOpnf::GravarOperacao()
{
    if (!Q.editando()) return;
    // Brings pending input into the records first, so that the checks below read what is on
    // screen.
    Q.atualizarRegistro();
    if (QEOL.editando()) QEOL.atualizarRegistro();
    validarUtilizacoes();
    ValidarCamposObrigatorios(&Ds);
    if (QEOL.editando()) ValidarCamposObrigatorios(&DsEOL);
    ValidarRegistro(Q);   // every check before anything is written

    // Taken after the checks, so the snapshots include an apportionment they cleared, and before
    // gravar, which ends the insert or edit state that Restaurar has to bring back.
    TRetratoEdicao operacao(Q);
    TRetratoEdicao ligacao(QEOL);
    const QVariant codigo = Q.campo(QStringLiteral("opnfcod")).valor();
    const auto restaurar = [&] {
        operacao.Restaurar();
        ligacao.Restaurar();
    };
    try {
        TControleTransacao::Executar(this, [&] {
            Q.gravar();
            AplicarAtualizacoesTransacao(&Ds);
            // A link is written even when QEOL is not being edited at this point: a new one if the
            // company has none, otherwise the existing row.
            if (!QEOL.editando()) {
                if (QEOL.vazio()) QEOL.inserir();
                else QEOL.editar();
            }
            // The keys are set only now because on an insert the link row is created before the
            // user has typed the operation's code.
            QEOL.campo(QStringLiteral("eolempparcod")).definirValor(EmpresaAtual);
            QEOL.campo(QStringLiteral("eolopnfcod")).definirValor(codigo);
            QEOL.gravar();
            AplicarAtualizacoesTransacao(&DsEOL);
        });
    } catch (const ErroBanco &e) {
        // Both records go back to their edit state before the error leaves. SQLSTATE 23505 is a
        // unique violation: it becomes the "já cadastrado" message unless it names eol_pkey, which
        // concerns the link and not the typed code, and is then passed on unchanged.
        restaurar();
        // another workstation stored the code meanwhile
        if (e.sqlstate() == QLatin1String("23505") && !e.mensagem().contains(QLatin1String("eol_pkey")))
            throw TExcecaoDataSet(kOperacaoCadastrada, &Q.campo(QStringLiteral("opnfcod")));
        throw;
    } catch (...) {
        restaurar();
        throw;
    }
    // Reached only after the transaction has succeeded. It uses the code read before the write and
    // reloads the operation, and with it the link, from the database.
    Abrir(codigo);
}

// ---------------------------------------------------------------- delete

void TDMOpnf::QBeforeDelete(TDataSet &ds)
{
    TDataModuleCadastro::QBeforeDelete(ds);
    // QAfterDelete needs the code to remove the link, but by then Q no longer stands on the
    // deleted row.
    m_codigoExcluido = ds.campo(QStringLiteral("opnfcod")).valor();
}

// The operation and the logged company's link go together; other companies' links stay.
void TDMOpnf::QAfterDelete(TDataSet &ds)
{
    try {
        TControleTransacao::Executar(this, [&] {
            AplicarAtualizacoesTransacao(&Ds);
            ExecutarComando(QStringLiteral("delete from eol where eolempparcod = :0 and eolopnfcod = :1"),
                            QVariant(QVariantList{EmpresaAtual, m_codigoExcluido}));
        });
    } catch (...) {
        // Drops the pending deletion so that it is not applied again by a later save.
        Q.cancelarAtualizacoes();
        throw;
    }
    // Calls TDataModuleBase by name, so an override in TDataModuleCadastro would not run; the
    // deletion has already been applied above. The link is then reopened for the row Q now stands
    // on.
    TDataModuleBase::QAfterDelete(ds);
    abrirLigacao();
}
