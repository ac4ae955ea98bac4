/*
 * Declares the lot register as data for TFormCadastroSimples and adds what the declaration cannot
 * say: the default dates of a new lot and a description that follows its fields. A change in a
 * source field arrives through DsCadastro.dadosMudaram, and MontarDescricaoLote then writes
 * lotedes into the same record. That write happens under m_montando, so the handler ignores the
 * change it causes. The global FormLote points to the window built last.
 */
#include "registers/products/window/FormLote.h"

#include "framework/data/DataSet.h"
#include "framework/data/FonteDados.h"
#include "framework/db/AcessoServidor.h"
#include "registers/products/records/Lote.h"

namespace {

// A new lot: both dates are the server's day.
class ModeloLote : public ModeloCadastroSimples {
public:
    using ModeloCadastroSimples::ModeloCadastroSimples;
    void AoNovoRegistro(TDataSet &ds) override
    {
        // The base runs first, so the dates written below are the ones that remain.
        ModeloCadastroSimples::AoNovoRegistro(ds);
        // The server is asked once, so both dates agree even around midnight.
        const QDate hoje = DataHoraServidor().date();
        ds.campo(QStringLiteral("lotedtfab")).definirValor(hoje);
        ds.campo(QStringLiteral("lotedtvenc")).definirValor(hoje);
    }
};

} // namespace

// Expiry date and laboratory may stay empty; the other entries are required. The search compares
// only the first 80 characters of a description that may have 200. A lot found by the query in
// recusasExclusao is in use and its deletion is refused with the text beside it.
TFormLote::TFormLote(QWidget *pai)
    : TFormCadastroSimples(
          {.objeto = "FormLote",
           .legenda = "Manutenção de Lote",
           .titulo = "LOTE [v15.03.25.01]",
           .chaveMenu = "formlote",
           .tabela = "lote",
           .chaves = {"lotecod"},
           .sequencia = "lote_lotecod_seq",
           .campoDescricao = "lotedes",
           .textoEntidade = "o Lote do Produto",
           .sqlBusca = "select lotecod, lotedes, lotedtfab ,lotedtvenc,lotelab  from lote where cast(lotedes as varchar(80)) like :0 "
                       "order by lotedes",
           .entradas = {{.controle = "DBEditProduto",
                         .rotulo = "Produto",
                         .campo = "loteprocod",
                         .tipo = TipoEntrada::Codigo,
                         .tamanho = 9,
                         .obrigatorio = true,
                         .lookup = {.botao = "bbProduto",
                                    .dica = "Listagem de Produtos",
                                    .descricoes = {"EditProdutoDes"},
                                    .sqlDescricao = "select prodes from pro where procod =:0 ",
                                    .sqlLista = "select procod as Código, prodes as Descrição, uvedes as Embalagem from pro "
                                                "join uve on uveprocod = procod and uvetipo = 'P' where prodes like :0 order by prodes"}},
                        {.controle = "DBEditPartida", .rotulo = "LOTE", .campo = "lotepartida", .tamanho = 40, .obrigatorio = true},
                        {.controle = "DateTimePickerFab", .rotulo = "Dt.Fabricação", .campo = "lotedtfab", .tipo = TipoEntrada::Data,
                         .obrigatorio = true},
                        {.controle = "DateTimePickerVenc", .rotulo = "Dt.Vencimento", .campo = "lotedtvenc", .tipo = TipoEntrada::Data},
                        {.controle = "DBEditLaboratorio", .rotulo = "Laboratório", .campo = "lotelab", .tamanho = 80},
                        {.controle = "DBEditDescricao", .rotulo = "Descrição", .campo = "lotedes", .tamanho = 200, .obrigatorio = true,
                         .rotuloCampo = "Lote"}},
           .recusasExclusao = {{"select nfilotelotecod from nfilote where nfilotelotecod = :0 limit 1",
                                "Exclusão Rejeitada. Lote está sendo utilizado em Notas Fiscais!"}}},
          pai)
{
    FormLote = this;
    DefinirModeloCadastro<ModeloLote>();
    // any change of batch, dates or laboratory rewrites the description
    connect(&DsCadastro, &TFonteDados::dadosMudaram, this, [this](TCampo *campo) {
        // A change that names no field is ignored, and so is the one caused by MontarDescricaoLote
        // itself.
        if (!campo || m_montando) return;
        static const QStringList origens = {"lotepartida", "lotedtfab", "lotedtvenc", "lotelab", "loteprocod"};
        // lotedes is not among the sources, so a description typed by hand stays until one of them
        // changes again.
        if (origens.contains(campo->nome())) MontarDescricaoLote();
    });
}

TFormLote::~TFormLote()
{
    // A window opened later may have taken the pointer over; only its own entry is cleared.
    if (FormLote == this) FormLote = nullptr;
}

// Shows a single lot by its code, in place of the record open before: the query is closed, gets
// the new parameter and is opened again.
void TFormLote::AbrirLote(int lotecod)
{
    QueryCadastro.fechar();
    QueryCadastro.definirParametros(lotecod);
    QueryCadastro.abrir();
}

void TFormLote::MontarDescricaoLote()
{
    // Outside insertion and editing there is no record to write to, so a stored description stays
    // as it is.
    if (!QueryCadastro.editando()) return;
    m_montando = true;
    const TCampo &fab = QueryCadastro.campo(QStringLiteral("lotedtfab"));
    const TCampo &venc = QueryCadastro.campo(QStringLiteral("lotedtvenc"));
    // The leading :: picks the free function that builds the text; without it the name would mean
    // this method, which takes no arguments. An empty date arrives there as an invalid QDate.
    QueryCadastro.campo(QStringLiteral("lotedes"))
        .definirValor(::MontarDescricaoLote(QueryCadastro.campo(QStringLiteral("lotepartida")).texto(), fab.valor().toDate(),
                                          venc.valor().toDate(), QueryCadastro.campo(QStringLiteral("lotelab")).texto()));
    m_montando = false;
}
