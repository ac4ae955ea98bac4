/*
 * Registers charge types and links each one, per company, to a slip from the boleto table. The
 * type is an ordinary record of tc driven by the definition, while the link lives in its own
 * table, tbe, and is edited through controls the form adds by hand. On save, ModeloTC::AntesGravar
 * reads the slip code through a callback and holds it in m_boleto, and AposGravar writes the link
 * once the type is saved. A second callback then makes the form refresh its controls from the
 * stored link.
 */
#include "finance/titles/registers/FormTC.h"

#include "framework/core/Decimal.h"
#include "framework/crud/PainelCadastro.h"
#include "framework/data/DataSet.h"
#include "framework/data/ExcecaoDataSet.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/input/CompCtrl.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/session/Sessao.h"

#include <QLineEdit>
#include <QToolButton>

namespace {
// Shared by the code lookup and by atualizarControles, so the description beside the code comes
// from the same query either way.
const QString kDescricaoBoleto = QStringLiteral("select boldes from boleto where bolcod =:0 ");
const QString kListaBoleto = QStringLiteral("select bolcod,boldes as \"Descrição\" from boleto where boldes like :0 order by boldes");

// Builds a checkbox entry stored as one character. By default a new record starts at N, as for
// tcbaidoc; with novoN false, as for tcpublica, the entry carries no initial value. That
// difference decides whether the definition presets the column, so choose it on purpose when
// adding a checkbox.
TEntradaCadastro marcacaoTC(const char *controle, const char *rotulo, const char *campo, bool novoN = true)
{
    return {.controle = QString::fromLatin1(controle),
            .rotulo = QString::fromUtf8(rotulo),
            .campo = QString::fromLatin1(campo),
            .tipo = TipoEntrada::Marcacao,
            .tamanho = 1,
            .inicial = novoN ? QVariant(QStringLiteral("N")) : QVariant()};
}

// The empty first pair lets the type be left unset. In the other pairs the first text is the label
// and the second the stored value, so a label can be reworded freely, while changing a code would
// leave rows already saved with the old one without a matching option.
QList<TOpcaoEntrada> tiposTC()
{
    QList<TOpcaoEntrada> r{{QString(), QString()}};
    const char *pares[][2] = {{"Dinheiro", "DINHEIRO"},
                              {"PIX", "PIX"},
                              {"Boleto", "BOLETO"},
                              {"Bonificação", "BONIFICACAO"},
                              {"Cartão de Crédito", "CARTAO_CREDITO"},
                              {"Cartão de Débito", "CARTAO_DEBITO"},
                              {"Cheque", "CHEQUE"},
                              {"Depósito em conta", "DEPOSITO_EM_CONTA"},
                              {"Devolução de cliente", "DEVOLUCAO_CLIENTE"},
                              {"Ticket", "TICKET"},
                              {"Troca", "TROCA"},
                              {"Vale", "VALE"},
                              {"Factory", "FACTORY"},
                              {"Outro", "OUTRO"}};
    for (const auto &p : pares) r.append({QString::fromUtf8(p[0]), QString::fromLatin1(p[1])});
    return r;
}
} // namespace

// tccancdoc and tc_boleto_id have no control, so they are named in colunas and get their values
// from ModeloTC::AoNovoRegistro. Each delete refusal is a query with limit 1, as one row found is
// enough to stop the deletion. The box list offers only active boxes (cxsta='A'), but the
// description query has no such condition, so a type tied to a box made inactive later still shows
// its name.
TDefinicaoCadastro DefinicaoTiposCobranca()
{
    return {.objeto = QStringLiteral("FormTC"),
            .legenda = QStringLiteral("Manutenção de Tipos de Cobrança"),
            .titulo = QStringLiteral("TIPO DE COBRANÇA [v26.11.06.01]"),
            .chaveMenu = QStringLiteral("formtc"),
            .tabela = QStringLiteral("tc"),
            .chaves = {QStringLiteral("tccod")},
            .sequencia = QStringLiteral("seq_tc"),
            .campoDescricao = QStringLiteral("tcdes"),
            .textoEntidade = QStringLiteral("o Tipo de Cobrança"),
            .sqlBusca = QStringLiteral("select tccod, tcdes, tctdoc,tcbaidoc,tclancx,tccancdoc,tcstaac,tccom from tc where tcdes like :0 order by tcdes"),
            .tituloListagem = QStringLiteral("Tipos de Cobrança"),
            .sqlListagem = QStringLiteral("select tccod,tcdes,tctdoc from tc order by tcdes"),
            .colunas = {QStringLiteral("tccancdoc"), QStringLiteral("tc_boleto_id")},
            .entradas = {{.controle = QStringLiteral("DBEdit1"), .rotulo = QStringLiteral("Descrição"), .campo = QStringLiteral("tcdes"),
                          .tamanho = 40, .obrigatorio = true},
                         {.controle = QStringLiteral("DBEdit2"), .rotulo = QStringLiteral("Sigla"), .campo = QStringLiteral("tctdoc"),
                          .tamanho = 4, .obrigatorio = true},
                         {.controle = QStringLiteral("DBEdit3"), .rotulo = QStringLiteral("Banco"), .campo = QStringLiteral("tcban"),
                          .tipo = TipoEntrada::Numero, .tamanho = 9},
                         {.controle = QStringLiteral("DBEdit4"), .rotulo = QStringLiteral("% Fin. Cartão"), .campo = QStringLiteral("tctaxacartao"),
                          .tipo = TipoEntrada::Decimal, .tamanho = 12},
                         {.controle = QStringLiteral("DBEdit5"), .rotulo = QStringLiteral("Parceiro"), .campo = QStringLiteral("tcparcod"),
                          .tipo = TipoEntrada::Codigo, .tamanho = 9,
                          .lookup = {.botao = QStringLiteral("bbPar"), .dica = QStringLiteral("Listagem de Parceiros"),
                                     .descricoes = {QStringLiteral("EditPardes")},
                                     .sqlDescricao = QStringLiteral("select pardes from par where parcod =:0 "),
                                     .sqlLista = QStringLiteral("select parcod,pardes as \"Descrição\" from par where pardes like :0 order by pardes")}},
                         {.controle = QStringLiteral("DBEdit6"), .rotulo = QStringLiteral("Caixa"), .campo = QStringLiteral("tccxcod"),
                          .tipo = TipoEntrada::Codigo, .tamanho = 9,
                          .lookup = {.botao = QStringLiteral("bbCx"), .dica = QStringLiteral("Listagem de Caixas"),
                                     .descricoes = {QStringLiteral("EditCxDes")},
                                     .sqlDescricao = QStringLiteral("select cxdes from cx where cxcod =:0 "),
                                     .sqlLista = QStringLiteral("select cxcod,cxdes as \"Descrição\" from cx where cxdes like :0 and cxsta='A' order by cxdes")}},
                         marcacaoTC("CheckBaixaDoc", "Baixa Documento", "tcbaidoc"),
                         marcacaoTC("CheckLancaCx", "Lança no Caixa", "tclancx"),
                         marcacaoTC("CheckStaac", "Aguarda Compensação", "tcstaac"),
                         marcacaoTC("CheckCom", "Comercializa", "tccom"),
                         marcacaoTC("CheckDispCompra", "Disponível Pedido de Compra", "tcdispcompra"),
                         marcacaoTC("CheckPublica", "Pública", "tcpublica", false),
                         marcacaoTC("CheckTransf", "Transfere Caixa", "tctransf"),
                         marcacaoTC("CheckPerAltFat", "Permite alterar no Faturamento", "tc_per_alt_fat"),
                         marcacaoTC("CheckDispPdv", "Disponível para PDV", "tcdisppdv"),
                         marcacaoTC("CheckLancVlLiquido", "Lança valor liquido no caixa (Cartão)", "tclancvlliquido", false),
                         marcacaoTC("CheckUsaCodOperacao", "Usa Cód de operação ao faturar", "tc_usa_cod_operacao", false),
                         marcacaoTC("CheckUsaTaxaCartao", "Usa taxa de cartão na parcela", "tc_usa_tctaxacartao_doc", false),
                         marcacaoTC("CheckDispFv", "Disponível para FV", "tcdispfv", false),
                         {.controle = QStringLiteral("RadioAntecipavel"), .rotulo = QStringLiteral("Cobrança Antecipável"),
                          .campo = QStringLiteral("tcantecipavel"), .tipo = TipoEntrada::Opcoes, .tamanho = 1,
                          .opcoes = {{QString(), QString()}, {QStringLiteral("Sim"), QStringLiteral("S")}, {QStringLiteral("Não"), QStringLiteral("N")}}},
                         {.controle = QStringLiteral("RadioTipo"), .rotulo = QStringLiteral("Tipo"), .campo = QStringLiteral("tctipo"),
                          .tipo = TipoEntrada::Opcoes, .tamanho = 40, .opcoes = tiposTC()}},
            .recusasExclusao = {{QStringLiteral("select pcibpctbonpccod from pcib where pcibpctbontccod= :0 limit 1"),
                                 QStringLiteral("Exclusão Rejeitada. Tipo de Cobrança está sendo utilizado em Itens Bonificados!")},
                                {QStringLiteral("select pctbonpccod from pctbon where pctbontccod= :0 limit 1"),
                                 QStringLiteral("Exclusão Rejeitada. Tipo de Cobrança está sendo utilizado em Bônus de Pedidos de Compra!")},
                                {QStringLiteral("select cprpgcprcod from cprpg where cprpgtccod= :0 limit 1"),
                                 QStringLiteral("Exclusão Rejeitada. Tipo de Cobrança está sendo utilizado em Parcelas da Nota Fiscal!")}},
            .marcacoesPorLinha = 2};
}

// Stores, replaces or removes the link a company has for a charge type, and returns the slip code
// now in force, 0 for none. The caller need not know whether a link exists: deleting a missing one
// changes nothing, and an insert over an existing one becomes an update.
int GravarBoletoTipoCobranca(int empresa, int tipoCobranca, int boleto)
{
    // An emptied code box arrives as 0, since toInt gives 0 for empty text. The link is then
    // removed instead of being stored with a 0.
    if (boleto <= 0) {
        ExecutarComando(QStringLiteral("delete from tbe where tbetccod = :0 and tbeempparcod = :1"), {tipoCobranca, empresa});
        return 0;
    }
    // For company 1 and type 5, saving slip 7 and then slip 9 leaves a single row that holds 9.
    // The conflict clause needs a unique index or key on exactly these two columns; without it the
    // statement fails.
    ExecutarComando(QStringLiteral("insert into tbe (tbeempparcod, tbetccod, tbebolcod) values (:0, :1, :2) "
                                   "on conflict (tbeempparcod, tbetccod) do update set tbebolcod = excluded.tbebolcod"),
                    {empresa, tipoCobranca, boleto});
    return boleto;
}

// The join passes over a link whose slip is no longer in boleto, so such a link counts the same as
// no link; a result above 0 means a usable one. The values are bound as type, then company, the
// reverse of the argument order.
int BoletoTipoCobranca(int empresa, int tipoCobranca)
{
    return SelecionarValor(QStringLiteral("select bolcod from boleto join tbe on tbebolcod = bolcod and tbetccod = :0 and tbeempparcod = :1"),
                           {tipoCobranca, empresa})
        .toInt();
}

void ModeloTC::AoNovoRegistro(TDataSet &ds)
{
    ModeloCadastroSimples::AoNovoRegistro(ds);
    ds.campo(QStringLiteral("tccancdoc")).definirValor(QStringLiteral("N"));
    // Null and not 0. The slip chosen on screen does not go into this column; it is kept in tbe.
    ds.campo(QStringLiteral("tc_boleto_id")).definirValor(QVariant());
}

// Takes hold of the slip code and applies the card rate rule. Throwing here stops the save before
// AposGravar, so tbe is left as it was.
void ModeloTC::AntesGravar(TDataSet &ds)
{
    ModeloCadastroSimples::AntesGravar(ds);
    // Set again on each save, so the code of an earlier record is not carried over. With no
    // callback it is 0, which AposGravar turns into the removal of the link.
    m_boleto = CodigoBoleto ? CodigoBoleto() : 0;   // the window shows the stored link again once posted
    // The rate is required only of types marked S, in either letter case. Code added below this
    // line would run for those types alone.
    if (ds.campo(QStringLiteral("tc_usa_tctaxacartao_doc")).texto().toUpper() != QLatin1String("S")) return;
    TCampo &taxa = ds.campo(QStringLiteral("tctaxacartao"));
    // Null is tested before the value is compared. An empty rate, 0 and a negative rate are
    // refused; 0.01 passes.
    if (taxa.nulo() || taxa.decimal() <= Decimal())
        throw TExcecaoDataSet(QStringLiteral("Informe o percentual da taxa de cartão (maior que 0) para este tipo de cobrança."), &taxa);
}

// Reads tccod from the dataset because a new type has its code by this stage. The link is written
// for the current company only, so other companies keep their own links for the same type.
void ModeloTC::AposGravar(TDataSet &ds)
{
    // the charge type is saved: its link follows (a failed save writes no link)
    GravarBoletoTipoCobranca(EmpresaAtual, ds.campo(QStringLiteral("tccod")).inteiro(), m_boleto);
    // Called after the link is written; the other way round, the form could read back the old one.
    // The callback is optional.
    if (BoletoGravado) BoletoGravado();
}

TFormTC::TFormTC(QWidget *pai) : TFormCadastroSimples(DefinicaoTiposCobranca(), pai)
{
    Modelo = DefinirModeloCadastro<ModeloTC>();
    // The button and the description are created before EditBolCod. atualizarControles tests
    // EditBolCod alone, so once that one exists the other two must exist as well.
    bbBol = Painel->criarBotaoLista(QStringLiteral("bbBol"), QStringLiteral("Listagem de Boletos"));
    EditBolDes = Painel->criarDescricao(QStringLiteral("EditBolDes"));
    EditBolCod = new QLineEdit(Painel);
    EditBolCod->setObjectName(QStringLiteral("EditBolCod"));
    // Nine digits stay within the range of int. A longer number could overflow, and toInt would
    // then give 0, which means removing the link.
    EditBolCod->setMaxLength(9);
    Painel->adicionarLinha(QStringLiteral("Boleto"), {EditBolCod, bbBol, EditBolDes});
    TCompCtrl::Create(EditBolCod)->SomenteNumeros();
    VincularLookupCodigo(EditBolCod, bbBol, kDescricaoBoleto, kListaBoleto, {EditBolDes});
    // The model knows nothing of the window's controls and reaches them through these two
    // callbacks. Both capture this, so they must not be called once the form is gone.
    Modelo->CodigoBoleto = [this] { return EditBolCod->text().trimmed().toInt(); };
    Modelo->BoletoGravado = [this] { atualizarControles(); };
    // A refresh that came earlier would have stopped at the guard on EditBolCod, so this call
    // gives the slip controls their first state.
    atualizarControles();
}

// Keeps the slip controls in step with the record: open for typing while it is being edited,
// otherwise locked and showing the link stored for the current company. The base runs first for
// the controls that come from the definition.
void TFormTC::atualizarControles()
{
    TFormCadastroSimples::atualizarControles();
    // Covers a call that arrives before the constructor has created the slip controls.
    if (!EditBolCod) return;
    const bool editando = QueryCadastro.editando();
    EditBolCod->setReadOnly(!editando);
    bbBol->setEnabled(editando);
    // During an edit the text belongs to the user; reading the link back here would wipe a code
    // typed but not yet saved.
    if (editando) return;
    // The field is read only when the dataset is open and has a row. Otherwise the code is 0 and
    // both boxes are cleared, so no slip from the previous record stays on screen.
    const int boleto = QueryCadastro.ativo() && !QueryCadastro.vazio() ? BoletoTipoCobranca(EmpresaAtual, QueryCadastro.campo(QStringLiteral("tccod")).inteiro()) : 0;
    EditBolCod->setText(boleto > 0 ? QString::number(boleto) : QString());
    EditBolDes->setText(boleto > 0 ? SelecionarValor(kDescricaoBoleto, boleto).toString() : QString());
}
