/*
 * Feeds the generic register window with the definition of fleet services and adds the rule
 * against two open services of a type in a company. The definition gives the table, keys, queries
 * and entries from which the base works, and the model steps in at two moments, when a record is
 * created and just before it is saved. The window joins both and locks the status. A new record
 * therefore starts as 'LA' and is checked against the other 'LA' rows on its way to the database.
 */
#include "logistics/fleet/FormServico.h"

#include "framework/data/DataSet.h"
#include "framework/data/ExcecaoDataSet.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/input/VinculoCampo.h"
#include "framework/session/Sessao.h"

#include <QLineEdit>

namespace {
// Finds another open service of the same company and type. :2 leaves out the record being saved,
// which would otherwise clash with itself when altered. One row is enough to refuse, hence the
// limit.
const QString kSQLOutroServicoAberto = QStringLiteral(
    "select 1 from servico where servempparcod = :0 and servtservcod = :1 and servsta = 'LA' and servcod <> :2 limit 1");
} // namespace

// The designated initialisers must follow the order in which the structure declares its members.
// servfunparcod and serv_sta_obs stand under colunas because they have no entry on screen, yet
// AntesGravar writes them.
TDefinicaoCadastro DefinicaoServico()
{
    // Search and listing keep 'LA' rows only, so a service with another status is not reached
    // through them. EmpresaAtual is written into the unicidades query as the definition is built,
    // while :0 is left for the type.
    return {.objeto = QStringLiteral("FormServico"),
            .legenda = QStringLiteral("Lançamento de Serviços"),
            .titulo = QStringLiteral("LANÇAMENTO DE SERVIÇOS"),
            .chaveMenu = QStringLiteral("formservico"),
            .tabela = QStringLiteral("servico"),
            .chaves = {QStringLiteral("servempparcod"), QStringLiteral("servcod")},
            .sequencia = QStringLiteral("seq_servico"),
            .campoDescricao = QStringLiteral("servcod"),
            .textoEntidade = QStringLiteral("o Servico"),
            // the services of every company
            .sqlBusca = QStringLiteral("select servempparcod, servcod, tservdes as \"Descricao\" from servico join tipo_servico on tservcod = servtservcod"
                                       " where servsta = 'LA' and tservdes like :0 order by tservdes"),
            .campoFocoBusca = QStringLiteral("servtservcod"),
            .tituloListagem = QStringLiteral("Serviços Lançados"),
            .sqlListagem = QStringLiteral("select servcod, servempparcod, tservdes as \"Descrição\", servdtlanc, servsta, servkmlanc from servico"
                                          " join tipo_servico on tservcod = servtservcod where servsta = 'LA' order by tservdes"),
            .colunas = {QStringLiteral("servfunparcod"), QStringLiteral("serv_sta_obs")},
            .entradas = {{.controle = QStringLiteral("DBEditTServCod"),
                          .rotulo = QStringLiteral("Tipo Serviço"),
                          .campo = QStringLiteral("servtservcod"),
                          .tipo = TipoEntrada::Codigo,
                          .tamanho = 9,
                          .obrigatorio = true,
                          .rotuloCampo = QStringLiteral("Tipo de Serviço"),
                          .lookup = {.botao = QStringLiteral("bbTServ"),
                                     .dica = QStringLiteral("Listagem de Tipos de Serviços"),
                                     .descricoes = {QStringLiteral("EditTServDes")},
                                     .sqlDescricao = QStringLiteral("select tservdes from tipo_servico where tservcod = :0"),
                                     .sqlLista = QStringLiteral("select tservcod, tservdes from tipo_servico where tservdes like :0 order by tservdes"),
                                     .chaveMais = QStringLiteral("formtiposervico")}},
                         {.controle = QStringLiteral("DBEditDtLanc"),
                          .rotulo = QStringLiteral("Dt. Lanc"),
                          .campo = QStringLiteral("servdtlanc"),
                          .tipo = TipoEntrada::Data,
                          .obrigatorio = true,
                          .rotuloCampo = QStringLiteral("Dt. lançamento")},
                         {.controle = QStringLiteral("DBEditSta"), .rotulo = QStringLiteral("Status"), .campo = QStringLiteral("servsta"), .tamanho = 2},
                         {.controle = QStringLiteral("DBEditKmLanc"),
                          .rotulo = QStringLiteral("Km do Veículo (Lanc)"),
                          .campo = QStringLiteral("servkmlanc"),
                          .tipo = TipoEntrada::Decimal,
                          .tamanho = 15,
                          .obrigatorio = true,
                          .rotuloCampo = QStringLiteral("Km Lançamento")}},
            // the open-service rule is the model's; this names the refusal of the database's
            // index when another station saved one meanwhile
            .unicidades = {{.campo = QStringLiteral("servtservcod"),
                            .sql = QStringLiteral("select 1 from servico where servsta = 'LA' and servtservcod = :0 and servempparcod = ")
                                   + QString::number(EmpresaAtual),
                            .mensagem = kMensagemServicoEmAberto}}};
}

// The base runs first, so the values set here prevail. Starting as 'LA' matters: the search, the
// listing and the open-service rule look at no other status.
void ModeloServico::AoNovoRegistro(TDataSet &ds)
{
    ModeloCadastroSimples::AoNovoRegistro(ds);
    ds.campo(QStringLiteral("servempparcod")).definirValor(EmpresaAtual);
    ds.campo(QStringLiteral("servsta")).definirValor(QStringLiteral("LA"));
    ds.campo(QStringLiteral("servdtlanc")).definirValor(DataHoraServidor());
}

// Tests the rule before touching the record, so a refusal leaves author and note as they were. If
// service 40 is open for company 3 and type 5, a new one passes 0 as its code, finds 40 and is
// refused; altering 40 itself passes 40 and finds nothing. A null type skips the query, since SQL
// equality with null matches no row.
void ModeloServico::AntesGravar(TDataSet &ds)
{
    TCampo &tipo = ds.campo(QStringLiteral("servtservcod"));
    // On insertion the code is not read from the record, and 0 stands for no row to leave out.
    const int codigo = ds.estado() == EstadoDataSet::Insercao ? 0 : ds.campo(QStringLiteral("servcod")).inteiro();
    if (!tipo.nulo()
        && ExisteRegistro(kSQLOutroServicoAberto, QVariantList{ds.campo(QStringLiteral("servempparcod")).valor(), tipo.valor(), codigo}))
        throw TExcecaoDataSet(kMensagemServicoEmAberto, &tipo);
    // Author and note are written on alterations as well as insertions, before the base's own
    // step, which thus sees them filled.
    ds.campo(QStringLiteral("servfunparcod")).definirValor(CodigoOuNulo(ParceiroUsuarioLogado));
    ds.campo(QStringLiteral("serv_sta_obs")).definirValor(QStringLiteral("Serviço lancado na tela de lancamento de servico."));
    ModeloCadastroSimples::AntesGravar(ds);
}

TFormServico::TFormServico(QWidget *pai) : TFormCadastroSimples(DefinicaoServico(), pai)
{
    DefinirModeloCadastro<ModeloServico>();
    // The status entry is locked after the base has created the controls, by finding its binding
    // through the field name. The user sees the status but cannot type over it.
    for (TVinculoCampo *v : findChildren<TVinculoCampo *>())
        if (v->nomeCampo() == QLatin1String("servsta")) v->definirSomenteLeitura(true);
}
