/*
 * Describes the distance band screen as data for the generic register window and adds one rule
 * that data cannot express. The definition covers table, search, listing, fields and deletion
 * refusal, while the comparison of the two km values lives in a model class. The window's
 * constructor joins them: it passes the definition to the base and then puts its own model in
 * place.
 */
#include "logistics/fleet/FormComissRegiao.h"

#include "framework/data/DataSet.h"
#include "framework/data/ExcecaoDataSet.h"

TDefinicaoCadastro DefinicaoRegiaoFrota()
{
    // The km fields carry two labels: rotulo is Inicial or Final, while rotuloCampo is De or Até.
    // A region still named by a row of comissaoviagem makes the deletion query return a row, which
    // refuses the deletion.
    return {.objeto = QStringLiteral("FormComissRegiao"),
            .legenda = QStringLiteral("Manutenção de Região de Frota"),
            .titulo = QStringLiteral("REGIÃO DE FROTA[v16.05.02.01]"),
            .chaveMenu = QStringLiteral("formcomissregiao"),
            .tabela = QStringLiteral("comissaoregiao"),
            .chaves = {QStringLiteral("comissregcod")},
            .sequencia = QStringLiteral("comissaoregiao_comissregcod_seq"),
            .campoDescricao = QStringLiteral("comissregdes"),
            .textoEntidade = QStringLiteral("a Região"),
            .sqlBusca = QStringLiteral("select comissregcod, comissregdes, comissregkmde, comissregkmate from comissaoregiao "
                                       "where comissregdes like :0 order by comissregdes"),
            .tituloListagem = QStringLiteral("Região"),
            .sqlListagem = QStringLiteral("select comissregcod, comissregdes, comissregkmde, comissregkmate from comissaoregiao "
                                          "order by comissregdes"),
            .dicaListagem = QStringLiteral("Listagem de Regiões de Frota"),
            .entradas = {{.controle = QStringLiteral("DBEditDes"),
                          .rotulo = QStringLiteral("Descrição"),
                          .campo = QStringLiteral("comissregdes"),
                          .tamanho = 80,
                          .obrigatorio = true},
                         {.controle = QStringLiteral("DBEditKmDe"),
                          .rotulo = QStringLiteral("Inicial"),
                          .campo = QStringLiteral("comissregkmde"),
                          .tipo = TipoEntrada::Decimal,
                          .tamanho = 15,
                          .rotuloCampo = QStringLiteral("De")},
                         {.controle = QStringLiteral("DBEditKmAte"),
                          .rotulo = QStringLiteral("Final"),
                          .campo = QStringLiteral("comissregkmate"),
                          .tipo = TipoEntrada::Decimal,
                          .tamanho = 15,
                          .rotuloCampo = QStringLiteral("Até")}},
            .recusasExclusao = {{QStringLiteral("select 1 from comissaoviagem where comissviagcomissregcod = :0 limit 1"),
                                 QStringLiteral("Nãó é possível excluir a Região pois está sendo utilizada na comissão por viagem")}}};
}

// Throws to stop the save. With De at 100, an Até of 50 is refused because 50 is below 100, while
// 100 passes.
void ModeloComissRegiao::AntesGravar(TDataSet &ds)
{
    // The base model's own checks go first, so the band is compared only once they have passed.
    ModeloCadastroSimples::AntesGravar(ds);
    // This field is not const because the exception takes its address to point at the field in
    // error; the other one is only read.
    TCampo &de = ds.campo(QStringLiteral("comissregkmde"));
    const TCampo &ate = ds.campo(QStringLiteral("comissregkmate"));
    // only a strict violation is refused: a band of one km value passes
    if (ate.decimal() < de.decimal()) throw TExcecaoDataSet(QStringLiteral("O Quilômetro inicial deve ser menor que o final"), &de);
}

TFormComissRegiao::TFormComissRegiao(QWidget *pai) : TFormCadastroSimples(DefinicaoRegiaoFrota(), pai)
{
    // Without this call the window would keep the base model and the band would not be compared on
    // saving.
    DefinirModeloCadastro<ModeloComissRegiao>();
}
