/*
 * Describes the screen for representatives' manual entries as data, and adds the rules that data
 * cannot express. The definition gives the base form its table, key, queries and input controls;
 * ModeloRCAMv fills in a new record and checks and stamps it before it is written. The form's
 * constructor joins the two and adds the status check box, which is not among the definition's
 * entries.
 */
#include "commercial/representatives/FormRCAMv.h"

#include "framework/core/Decimal.h"
#include "framework/crud/PainelCadastro.h"
#include "framework/data/DataSet.h"
#include "framework/data/ExcecaoDataSet.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/input/VinculoCampo.h"
#include "framework/session/Sessao.h"

#include <QCheckBox>

namespace {
// Shared by the search and the full listing, which append their own "where" and "order by" and so
// start with a space. The table par is joined twice, as e for the company and r for the
// representative; both are inner joins, so an entry lacking either party does not appear.
const QString kColunasBuscaRCAMv =
    QStringLiteral("select m.rcamvcod, m.rcamvvalor, m.rcamvsta, m.rcamvdtlanc, m.rcamvrcaparcod as \"RCA\", r.pardes as \"Rca_Descricao\", "
                   "m.rcamvempparcod as \"Empresa\", e.pardes as \"Empresa_Descricao\" from rcamv m "
                   "join par e on e.parcod = m.rcamvempparcod join par r on r.parcod = m.rcamvrcaparcod");
}

TDefinicaoCadastro DefinicaoMovimentosRCA()
{
    // Designated initialisers must follow the order in which the struct declares its members, so a
    // new setting has to go in its place or the code will not compile. The search casts the
    // numeric code to text for "like": the pattern "12%" finds 12, 120 and 1234. The names in
    // .colunas have no control in .entradas; AntesGravar fills the four user and time fields, and
    // the constructor's check box edits rcamvsta. The history has its own statements, where the
    // code is ":0" when reading but ":1" when writing, after the text.
    return {.objeto = QStringLiteral("FormRCAMv"),
            .legenda = QStringLiteral("Manutenção de Movimentações de RCA"),
            .titulo = QStringLiteral("MOVIMENTAÇÃO DE RCA"),
            .chaveMenu = QStringLiteral("formrcamv"),
            .topicoAjuda = 38,
            .tabela = QStringLiteral("rcamv"),
            .chaves = {QStringLiteral("rcamvcod")},
            .sequencia = QStringLiteral("rcamv_rcamvcod_seq"),
            .campoDescricao = QStringLiteral("rcamvcod"),
            .textoEntidade = QStringLiteral("a Movimentação "),
            .sqlBusca = kColunasBuscaRCAMv + QStringLiteral(" where cast(m.rcamvcod as varchar(20)) like :0 order by m.rcamvcod desc"),
            .campoFocoBusca = QStringLiteral("rcamvempparcod"),
            .tituloListagem = QStringLiteral("Movimentação de RCA"),
            .sqlListagem = kColunasBuscaRCAMv + QStringLiteral(" order by m.rcamvcod desc"),
            .colunas = {QStringLiteral("rcamvcadusuparcod"), QStringLiteral("rcamvcadhorario"), QStringLiteral("rcamvaltusuparcod"),
                        QStringLiteral("rcamvalthorario"), QStringLiteral("rcamvpvacao"), QStringLiteral("rcamvsta")},
            .entradas = {{.controle = QStringLiteral("DBEditEmp"),
                          .rotulo = QStringLiteral("Empresa"),
                          .campo = QStringLiteral("rcamvempparcod"),
                          .tipo = TipoEntrada::Codigo,
                          .tamanho = 9,
                          .obrigatorio = true,
                          .lookup = {.botao = QStringLiteral("bbEmp"),
                                     .dica = QStringLiteral("Listagem de Empresas"),
                                     .descricoes = {QStringLiteral("EditEmpDes")},
                                     .sqlDescricao = QStringLiteral("select pardes from par      join emp on empparcod = parcod where parcod = :0"),
                                     .sqlLista = QStringLiteral("select parcod as Codigo,pardes as Descricao        ,parfan as Fantasia from par       "
                                                                "join emp on empparcod = parcod where pardes like :0 order by pardes")}},
                         {.controle = QStringLiteral("DBEditRca"),
                          .rotulo = QStringLiteral("Rca"),
                          .campo = QStringLiteral("rcamvrcaparcod"),
                          .tipo = TipoEntrada::Codigo,
                          .tamanho = 9,
                          .obrigatorio = true,
                          .lookup = {.botao = QStringLiteral("bbRca"),
                                     .dica = QStringLiteral("Listagem de RCAs"),
                                     .descricoes = {QStringLiteral("EditRcaDes")},
                                     .sqlDescricao = QStringLiteral("select pardes from par      join rca on rcaparcod = parcod where parcod = :0"),
                                     .sqlLista = QStringLiteral("select parcod as Codigo,pardes as Descricao        ,parfan as Fantasia from par       "
                                                                "join rca on rcaparcod = parcod where pardes like :0 order by pardes")}},
                         {.controle = QStringLiteral("Dtconc"),
                          .rotulo = QStringLiteral("Dt. Lanc."),
                          .campo = QStringLiteral("rcamvdtlanc"),
                          .tipo = TipoEntrada::Data,
                          .obrigatorio = true,
                          .rotuloCampo = QStringLiteral("Dt.Lanc.")},
                         {.controle = QStringLiteral("DBEditValor"),
                          .rotulo = QStringLiteral("Valor"),
                          .campo = QStringLiteral("rcamvvalor"),
                          .tipo = TipoEntrada::Decimal,
                          .tamanho = 15,
                          .obrigatorio = true},
                         {.controle = QStringLiteral("RadioNatureza"),
                          .rotulo = QStringLiteral("Natureza"),
                          .campo = QStringLiteral("rcamvnatureza"),
                          .tipo = TipoEntrada::Opcoes,
                          .tamanho = 1,
                          .obrigatorio = true,
                          .opcoes = {{QStringLiteral("Crédito"), QStringLiteral("C")}, {QStringLiteral("Débito"), QStringLiteral("D")}}},
                         {.controle = QStringLiteral("MemoHistorico"),
                          .rotulo = QStringLiteral("Histórico"),
                          .campo = QStringLiteral("rcamvhistorico"),
                          .tipo = TipoEntrada::Memo,
                          .sqlLeitura = QStringLiteral("select rcamvhistorico from rcamv where rcamvcod =:0 "),
                          .sqlGravacao = QStringLiteral("update rcamv set rcamvhistorico = :0 where rcamvcod = :1 ")}}};
}

void ModeloRCAMv::AoNovoRegistro(TDataSet &ds)
{
    // The base class goes first, so that the values set below prevail over whatever it puts in the
    // new record.
    ModeloCadastroSimples::AoNovoRegistro(ds);
    ds.campo(QStringLiteral("rcamvcod")).definirValor(0);
    // "A" is the value bound to the ticked state of the "Ativa" box, so a new entry opens with it
    // ticked.
    ds.campo(QStringLiteral("rcamvsta")).definirValor(QStringLiteral("A"));
    // Must be one of the values of the RadioNatureza options, "C" or "D", for a choice to appear
    // selected.
    ds.campo(QStringLiteral("rcamvnatureza")).definirValor(QStringLiteral("D"));
    // Only a starting value: the date has its own entry on the form and can be changed before
    // saving.
    ds.campo(QStringLiteral("rcamvdtlanc")).definirValor(DataHoraServidor().date());
}

void ModeloRCAMv::AntesGravar(TDataSet &ds)
{
    ModeloCadastroSimples::AntesGravar(ds);
    // The base check runs first and leaves its findings in Mensagens; if there are any, neither
    // the value check nor the stamps below take place.
    if (!Mensagens.isEmpty()) return;
    TCampo &valor = ds.campo(QStringLiteral("rcamvvalor"));
    // 0.00 and -5.00 are refused, 0.01 passes. A null value is let through here because the entry
    // is already declared obligatory. The exception carries the field, so whoever catches it knows
    // which one is at fault. It is thrown before the stamps, which a refused record therefore does
    // not receive.
    if (!valor.nulo() && valor.decimal() <= Decimal()) throw TExcecaoDataSet(kMensagemValorMovimentoRCA, &valor);
    const QDateTime agora = DataHoraServidor();
    // An insertion fills the rcamvcad pair and a change fills the rcamvalt pair, so later edits
    // leave the creator and creation time as they were.
    const bool novo = ds.estado() == EstadoDataSet::Insercao;
    ds.campo(novo ? QStringLiteral("rcamvcadusuparcod") : QStringLiteral("rcamvaltusuparcod")).definirValor(CodigoOuNulo(ParceiroUsuarioLogado));
    ds.campo(novo ? QStringLiteral("rcamvcadhorario") : QStringLiteral("rcamvalthorario")).definirValor(agora);
}

TFormRCAMv::TFormRCAMv(QWidget *pai) : TFormCadastroSimples(DefinicaoMovimentosRCA(), pai)
{
    DefinirModeloCadastro<ModeloRCAMv>();
    // Sets how the value is displayed, with grouped thousands and two decimals: a value of one
    // half shows two decimal places.
    QueryCadastro.definirCampo(QStringLiteral("rcamvvalor")).definirFormatoExibicao(QStringLiteral("#,##0.00"));
    // "Ativa": the status "A", otherwise "I"
    auto *ativa = new QCheckBox(QStringLiteral("Ativa"), Painel);
    ativa->setObjectName(QStringLiteral("DBCheckAtiva"));
    // The box is made by hand and so must be bound to its field here.
    Painel->vincular(ativa, QStringLiteral("rcamvsta"));
    Painel->adicionarLinha(QString(), {ativa});
    // The binding can be looked up only after vincular has created it. It translates between the
    // box and the stored letter; without these two values the field would not be tied to "A" and
    // "I".
    if (TVinculoCampo *v = VinculoDoControle(ativa)) v->definirValoresMarcacao(QStringLiteral("A"), QStringLiteral("I"));
}
