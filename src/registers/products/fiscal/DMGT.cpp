/*
 * Sets up the register of table gt by handing its rules to the base data module. The constructor
 * passes the table, the key and the column list, then adds labels, existence queries for the codes
 * a group names and the queries that block a deletion. After that the only code of its own that
 * runs is QNewRecord, which puts starting values in a new record. The two modality lists are
 * shared by all instances and hold the texts of the choices.
 */
#include "registers/products/fiscal/DMGT.h"

namespace {

// The column set given to the base. Each field named in the constructor or in QNewRecord appears
// here, so a column renamed in this list must be renamed there too.
const QStringList kColunasGT{
    "gtcod",           "gtdes",               "gtmensagem",         "gtmodalidbcicms",         "gtaliqicms",
    "gtpercredbc",     "gtaliqefet",          "gtisento",           "gtperccredicmsbenef",     "gtfcpaliqicms",
    "gtbenefredaliqentrada", "gtbenefredaliqsaida", "gtstmodalidbcicms", "gtstaliqicms",         "gtstiva",
    "gtstpercredbc",   "gtfcpaliqicmsst",     "gtcsosncod",         "gtperccredicmssn",        "gtcfopcod",
    "gtcstcod",        "gt_ben_id",           "gtncontribmodalidbcicms", "gtncontribaliqicms", "gtncontribpercredbc",
    "gtncontribaliqefet", "gtncontribcfopcod", "gtncontribcstcod",  "gtncontribcsosncod",      "gtncontribperccredicmssn",
    "gt_ben_id_nao_contr", "gtecfaliqicms",   "gtecfletraaliqpdv",  "gtecfcfopcod",            "gtecfcstcod",
    "gtaliqissqn",     "gtibsaliquf",         "gtibspercreduf",     "gtibsaliqmun",            "gtibspercredmun",
    "gtcbsaliq",       "gtcbspercred",        "gtclasstribcod",     "gtlegenda",               "gtpercdescisencaocond"};

// Each query returns a row only when the code in :0 exists. The CFOP one also asks for cfopnat
// 'S', so a code that exists with another nature finds nothing.
const QString kCFOPSaida = QStringLiteral("select cfopcod from cfop where cfopcod = :0 and cfopnat = 'S'");
const QString kCST = QStringLiteral("select cstcod from cst where cstcod = :0");
const QString kCSOSN = QStringLiteral("select csosncod from csosn where csosncod = :0");
const QString kBeneficio = QStringLiteral("select ben_id from beneficios where ben_id = :0");

} // namespace

// The position of each text equals the number it starts with, for example index 3 holds "3 - Valor
// da Operação (Valor)". Inserting or reordering entries would break that match.
const QStringList TDMGT::ModalidadesICMS{"0 - Margem Valor Agregado (%)", "1 - Pauta (Valor)", "2 - Preço Tabelado Máx. (Valor)",
                                         "3 - Valor da Operação (Valor)"};
const QStringList TDMGT::ModalidadesICMSST{"0 - Preço tabelado ou máximo sugerido;", "1 - Lista Negativa (valor);",
                                           "2 - Lista Positiva (valor);",           "3 - Lista Neutra (valor);",
                                           "4 - Margem Valor Agregado (%);",         "5 - Pauta (valor);"};

TDMGT::TDMGT(QObject *dono) : TDataModuleCadastro(dono, QStringLiteral("gt"), {QStringLiteral("gtcod")}, kColunasGT)
{
    Q.definirCampo(QStringLiteral("gtcod")).definirRotulo(QStringLiteral("Código"));
    // The one field this module marks as required, limited to 100 characters.
    Q.definirCampo(QStringLiteral("gtdes")).definirRotulo(QStringLiteral("Descrição")).definirTamanho(100).definirObrigatorio(true);
    // Field names are plain ASCII and are read as Latin-1, while the labels carry accents and must
    // be read as UTF-8.
    const std::pair<const char *, const char *> rotulos[] = {
        {"gtcfopcod", "CFOP"},          {"gtncontribcfopcod", "CFOP"}, {"gtecfcfopcod", "CFOP"},     {"gtcstcod", "CST"},
        {"gtncontribcstcod", "CST"},    {"gtecfcstcod", "CST"},        {"gtcsosncod", "CSOSN"},      {"gtncontribcsosncod", "CSOSN"},
        {"gt_ben_id", "Beneficio"},     {"gt_ben_id_nao_contr", "Beneficio"},
        {"gtclasstribcod", "Classificação tributária de acordo com o CST"}};
    for (const auto &[campo, rotulo] : rotulos) Q.definirCampo(QString::fromLatin1(campo)).definirRotulo(QString::fromUtf8(rotulo));
    CampoFocoNovoRegistro = QStringLiteral("gtdes");
    // The three CFOP fields share one query but are registered one by one, so each is checked by
    // its own value. The CST, CSOSN and benefit fields below follow the same pattern.
    for (const char *c : {"gtcfopcod", "gtncontribcfopcod", "gtecfcfopcod"}) ExigirCodigoExistente(QString::fromLatin1(c), kCFOPSaida);
    for (const char *c : {"gtcstcod", "gtncontribcstcod", "gtecfcstcod"}) ExigirCodigoExistente(QString::fromLatin1(c), kCST);
    for (const char *c : {"gtcsosncod", "gtncontribcsosncod"}) ExigirCodigoExistente(QString::fromLatin1(c), kCSOSN);
    for (const char *c : {"gt_ben_id", "gt_ben_id_nao_contr"}) ExigirCodigoExistente(QString::fromLatin1(c), kBeneficio);
    ExigirCodigoExistente(QStringLiteral("gtclasstribcod"), QStringLiteral("select classtribcod from classtrib where classtribcod = :0"));

    // The message template; %1 takes the place of use, giving for instance "... está sendo
    // utilizado em Estoque de Produto!".
    const QString usado = QStringLiteral("Exclusão Rejeitada. Grupo de Tributação está sendo utilizado em %1!");
    // A single row is enough to prove the group is in use, hence the limit 1 in this query and
    // those after it.
    RecusarExclusaoSe(QStringLiteral("select tribgtcod from trib where tribgtcod = :0 limit 1"), usado.arg(QStringLiteral("Produto")));
    // The operation can name the group in either of two columns. Both compare with :0, so the one
    // key value serves for both; the benefit and stock queries repeat it in the same way.
    RecusarExclusaoSe(QStringLiteral("select opnfcod from opnf where opnfgtcode = :0 or opnfgtcodi = :0 limit 1"),
                      usado.arg(QStringLiteral("Operações da Nota Fiscal")));
    RecusarExclusaoSe(QStringLiteral("select tribprogtcod from tribpro where tribprogtcod = :0 limit 1"),
                      usado.arg(QStringLiteral("Tributação por Produto")));
    RecusarExclusaoSe(QStringLiteral("select estgtgtcod from estgt where estgtgtcod = :0 limit 1"),
                      usado.arg(QStringLiteral("Grupos de Tributações Especiais")));
    RecusarExclusaoSe(QStringLiteral("select ben_trib_id from ben_trib where ben_trib_gtest = :0 or ben_trib_gtinter = :0 limit 1"),
                      usado.arg(QStringLiteral("Benefícios Fiscais do Produto")));
    // A stock row has three columns that may point to the group, and a match in one of them is
    // enough to refuse.
    RecusarExclusaoSe(QStringLiteral("select estprocod from est where estgtcode = :0 or estgtcodi = :0 or estgtcodecf = :0 limit 1"),
                      usado.arg(QStringLiteral("Estoque de Produto")));
}

void TDMGT::QNewRecord(TDataSet &ds)
{
    // The base fills its own defaults first, so the values set below are the ones that remain.
    TDataModuleCadastro::QNewRecord(ds);
    // The modalities start at 0, a listed code, instead of null.
    for (const char *c : {"gtmodalidbcicms", "gtncontribmodalidbcicms", "gtstmodalidbcicms"}) ds.campo(QString::fromLatin1(c)).definirValor(0);
    ds.campo(QStringLiteral("gtisento")).definirValor(QStringLiteral("N"));
}
