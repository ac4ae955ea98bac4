/*
 * Describes the filters of the future-delivery report and ties its product classification levels
 * together. The definition carries the SQL of each lookup as a pair, one query that finds a
 * description by code and one that lists rows by description. The constructor first lets the base
 * window take the definition and only then chains the levels, since the chaining works on the
 * finished window.
 */
#include "reports/windows/FormRelEntrFut.h"

#include "reports/windows/CadeiaClassificacao.h"
#include "reports/windows/ConstrucaoFiltros.h"
#include "reports/windows/LookupsVendas.h"

TDefinicaoJanelaRelatorio DefinicaoRelEntrFut()
{
    using namespace ConstrucaoFiltros;
    TDefinicaoJanelaRelatorio d;
    d.classe = QStringLiteral("TFormRelEntrFut");
    d.titulo = QStringLiteral("Relatório de Entrega Futura");
    d.versao = QStringLiteral("v21.07.16.1");
    d.cabecalho = QStringLiteral("RELATÓRIO DE ENTREGA FUTURA [v21.07.16.1]");
    d.chave = QStringLiteral("formrelentrfut");
    d.relatorios = {QStringLiteral("zb_entrega_futura")};
    // The join with cli keeps out any row of par that has no customer record, both when a code is
    // typed and in the list.
    const TSQLLookup cliente{QStringLiteral("Select pardes from par join cli on parcod = :0 and parcod = cliparcod Order By pardes"),
                             QStringLiteral("Select parcod,pardes as Descrição, parfan as Fantasia, parcnpjcpf as CNPJ from par join cli "
                                            "on pardes like :0 and parcod = cliparcod Order By pardes")};
    // products the company stocks and that are not out of line; ":0" before ":1", the order
    // the values bind in
    TFiltroRelatorio produto =
        Lookup(QStringLiteral("Produto"), "P_PRO",
               {QStringLiteral("select prodes as Descrição from pro join est on estprocod = procod where procod =:0 and estempparcod = :1"),
                QStringLiteral("select procod as Código, prodes as Descrição from pro join est on estprocod = procod "
                               "where cast(prodes as varchar(254)) like :0 and estempparcod = :1 and estforalinha = 'N' order by prodes")});
    // Both product queries hold a second placeholder, :1, for the company, and this flag marks the
    // filter as needing that value. Only the list query tests estforalinha, so a typed code still
    // finds its description when the product is out of line.
    produto.daEmpresa = true;
    // The three levels under Departamento name their table, code, description and parent column:
    // Seção, for instance, hangs on secpdeppcod. A wrong parent column would tie a level to the
    // wrong code.
    d.filtros = {Lookup(QStringLiteral("Cliente"), "P_CLI", cliente),
                 produto,
                 Lookup(QStringLiteral("Departamento"), "P_DEPP",
                        {QStringLiteral("select deppdes from depp where deppcod = :0"),
                         QStringLiteral("select deppcod as Código,deppdes as Descrição from depp where deppdes like :0 order by deppdes")}),
                 Lookup(QStringLiteral("Seção"), "P_SECP", NivelRestritoPeloPai("secp", "secpcod", "secpdes", "secpdeppcod")),
                 Lookup(QStringLiteral("Categoria"), "P_CAT", NivelRestritoPeloPai("cat", "catcod", "catdes", "catsecpcod")),
                 Lookup(QStringLiteral("Subcategoria"), "P_SCAT", NivelRestritoPeloPai("scat", "scatcod", "scatdes", "scatcatcod")),
                 Lookup(QStringLiteral("Família"), "P_FAM",
                        {QStringLiteral("select famdes from fam where famcod=:0;"),
                         QStringLiteral("select famcod as Código,famdes as Descrição from fam where famdes like :0 order by famdes;")}),
                 Lookup(QStringLiteral("Marca"), "P_MARCA",
                        {QStringLiteral("select marcasdes from marcas where marcascod=:0"),
                         QStringLiteral("select marcascod,marcasdes from marcas where marcasdes like :0  order by marcasdes;")})};
    return d;
}

TFormRelEntrFut::TFormRelEntrFut(QWidget *pai) : TFormRelatorioParametros(DefinicaoRelEntrFut(), pai)
{
    setObjectName(QStringLiteral("TFormRelEntrFut"));
    // Has to stay in the constructor body: by then the base class has been built from the
    // definition, while a call any earlier would meet an unfinished window.
    EncadearNiveisPeloPai(this);
}
