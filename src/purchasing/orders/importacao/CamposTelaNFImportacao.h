/*
 * Describes the import entry window as data: tables tie a database column to its label and to the
 * object name of its edit, so that fields can be made and filled in loops. The column names are
 * the same keys the rows of TDMImportacao use, so a name changed on one side has to change on the
 * other. Functions for formatting, reading and widget making complete the tables, and share one
 * date format with the input mask.
 */
#pragma once
// The import entry window's field tables (header values, item panel, item grid, totals) and
// the makers of its edits, buttons and grids, shared by the window and its panels.
#include "framework/core/Decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

// Forward declarations are enough because only pointers to these classes appear below; a file that
// uses their members includes the Qt headers itself.
class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;

// Each 9 demands a digit and the underscore marks an empty place. The day/month/year order has to
// match the dd/MM/yyyy used by textoDataFNI and dataDoTextoFNI, or dates would not survive the
// trip to the edit and back.
inline const QString kMascaraDataFNI = QStringLiteral("99/99/9999;_");

// One field of a table: coluna is the key in the data row, rotulo the visible label and nome the
// object name of the edit. An empty nome marks an entry that names no edit, as in the grid and
// totals tables.
struct TCampoTelaFNI {
    const char *coluna, *rotulo, *nome;
};
inline constexpr TCampoTelaFNI kValoresCabecalhoFNI[] = {
    {"nfvl", "Valor da Nota", "DBEditVl"},       {"nfvlpro", "Valor Produtos", "DBEditVlPro"}, {"nfbcicms", "BC. ICMS", "DBEditBCICMS"},
    {"nfvlicms", "Vl. ICMS", "DBEditVlICMS"},    {"nfvlfrete", "Frete", "DBEditFrete"},        {"nfvldesc", "Desconto", "DBEditDesc"},
    {"nfvlisento", "Isento", "DBEditIsento"},    {"nfvlipi", "IPI", "DBEditIPI"},              {"nfvloutrasdesp", "Outras Desp.", "DBEditOutrasDesp"},
    {"nfpesobruto", "Peso Bruto", "DBEditPesoBruto"}, {"nfpesoliq", "Peso Líquido", "DBEditPesoLiq"}, {"nfvol", "Quantidade", "DBEditVol"},
};
// the item panel's value edits (tab order), with the column each one fills
inline constexpr TCampoTelaFNI kCamposItemFNI[] = {
    {"nfiqtde", "Qtde.", "EditQtde"},          {"nfiuvemult", "Mult.", "EditMult"},         {"nfivl", "Vl. Total", "EditValor"},
    {"nfivldespnrat", "Desp. Não Rateadas", "EditDespNRat"}, {"nfivloutrasdesp", "Outras Despesas", "EditOutrasDesp"},
    {"nfivlisento", "Vl. Isento", "EditVlIsento"}, {"nfivloutros", "Vl. Outros", "EditVlOutros"}, {"nficfopcod", "CFOP", "EditCFOP"},
    {"nficstcod", "CST", "EditCST"},          {"nfialiqicms", "Alíq.", "EditAliqICMS"},     {"nfibcicms", "Base de Cálc.", "EditBCICMS"},
    {"nfivlicms", "Valor ICMS", "EditVLICMS"}, {"nfifcpaliqicms", "Alíq. FCP", "EditAliqFCP"}, {"nfifcpvlqicms", "Valor FCP", "EditVlFCP"},
    {"nficstipicod", "CST IPI", "EditCSTIPI"}, {"nfialiqipi", "Alíq IPI", "EditAliqIPI"},   {"nfibcipi", "Base de Cálc. IPI", "EditBCIPI"},
    {"nfivlipi", "Valor IPI", "EditVLIPI"},    {"nficstpiscofinscod", "CST Pis/Cofins", "EditCSTPisCofins"},
    {"nfialiqpis", "Alíq PIS", "EditAliqPis"}, {"nfibcpis", "BC. PIS", "EditBCPis"},         {"nfivlpis", "Vl. PIS", "EditVlPis"},
    {"nfialiqcofins", "Alíq COFINS", "EditAliqCofins"}, {"nfibccofins", "BC. COFINS", "EditBCCofins"}, {"nfivlcofins", "Vl. COFINS", "EditVlCofins"},
    {"nfiimpaliqii", "Alíq II", "EditAliqII"}, {"nfiimpbcii", "Base de Cálc. II", "EditBCII"}, {"nfiimpvlii", "Valor II", "EditVlII"},
    {"nfiimpdecimportnum", "Número", "EditDInum"}, {"nfiimpdecimportdt", "Data Registro", "EditDIdtReg"},
    {"nfiimpcodexportador", "Cod. Export.", "EditDICodExport"}, {"nfiimpnumadicao", "Adição", "EditDIAdicao"},
    {"nfiimplocaldesembaraco", "Local", "EditDILocal"}, {"nfiimpdtdesembaraco", "Data", "EditDIDtDesemb"},
    {"nfiimpvlsiscomex", "Valor SISCOMEX", "EditDIVlSiscomex"},
};
// kept hidden: the Simples Nacional CSOSN and credit of the item
inline constexpr TCampoTelaFNI kCamposOcultosFNI[] = {
    {"nficsosncod", "CSOSN", "EditCSOSN"}, {"nfialiqcredsn", "% Cred", "EditAliqCredSN"}, {"nfivlcredicmssn", "Valor Cred", "EditVlCredSN"},
};
// These three lists pick out the item columns that are not decimals. A column of kCamposItemFNI or
// kCamposOcultosFNI found in none of them is a quantity, a rate or an amount. The CST codes are
// kept as text because their leading zeros count: "00" as a number would become 0.
inline constexpr const char *kTextosItemFNI[] = {"nficstcod", "nficstipicod", "nficstpiscofinscod", "nfiimpdecimportnum", "nfiimpcodexportador", "nfiimplocaldesembaraco"};
inline constexpr const char *kDatasItemFNI[] = {"nfiimpdecimportdt", "nfiimpdtdesembaraco"};
inline constexpr const char *kInteirosItemFNI[] = {"nficfopcod", "nfiimpnumadicao", "nficsosncod"};
// every value edit of the item panel, shown and hidden
template <typename F> void paraCadaCampoItemFNI(F f)
{
    // The shown fields come first, in tab order, then the hidden ones. The entries have static
    // storage, so f may keep a pointer to one.
    for (const TCampoTelaFNI &c : kCamposItemFNI) f(c);
    for (const TCampoTelaFNI &c : kCamposOcultosFNI) f(c);
}

// The order here is the order of the grid's columns. "Desp. Rat." has an empty coluna because no
// item column holds its value, so code that looks values up by coluna must treat that entry apart.
inline constexpr TCampoTelaFNI kColunasGradeFNI[] = {
    {"nfiprocod", "Código", ""}, {"nfiuvecod", "Embalagem", ""}, {"proref", "Ref.", ""}, {"prodes", "Descrição", ""}, {"nfiuvedes", "Emb.", ""},
    {"nfiqtde", "Qtde", ""}, {"nfiuvemult", "Mult", ""}, {"nfivl", "Total", ""}, {"nfivldesc", "Desc.", ""}, {"nficfopcod", "CFOP", ""},
    {"nficstcod", "CST ICMS", ""}, {"nfialiqicms", "Aliq ICMS", ""}, {"nfibcicms", "BC. ICMS", ""}, {"nfivlicms", "Vl. ICMS", ""},
    {"nfialiqicmsst", "Alíq ICMS ST", ""}, {"nfibcicmsst", "BC ICMS ST", ""}, {"nfivlicmsst", "Vl ICMS ST", ""}, {"nficstipicod", "CST IPI", ""},
    {"nfialiqipi", "Alíq IPI", ""}, {"nfibcipi", "BC. IPI", ""}, {"nfivlipi", "Vl IPI", ""}, {"nficstpiscofinscod", "CST Pis/Cofins", ""},
    {"nfialiqpis", "Alíq Pis", ""}, {"nfivlpis", "VL Pis", ""}, {"nfialiqcofins", "Alíq Cofins", ""}, {"nfivlcofins", "Vl Cofins", ""},
    {"nfivlisento", "Vl Isento", ""}, {"nfivloutros", "Vl Outros", ""}, {"nfivloutrasdesp", "Vl Outras Desp.", ""},
    {"nfivloutrasdespforn", "Vl Outras Desp. Forn.", ""}, {"", "Desp. Rat.", ""}, {"nfivldespnrat", "Vl Desp Não Rat.", ""},
    {"nfivlfrete", "Vl Frete", ""}, {"nfivlseguro", "Vl Seguro", ""},
};
// The keys are item columns (nfi...), not header columns (nf...), so these totals are sums over
// the items. They have the form that TDMImportacao::SomaItens takes.
inline constexpr TCampoTelaFNI kTotaisFNI[] = {{"nfibcicms", "BC ICMS:", ""},   {"nfivlicms", "Valor ICMS:", ""}, {"nfivlfrete", "Frete:", ""},
                              {"nfivldesc", "Desconto:", ""}, {"nfivlisento", "Isento:", ""},   {"nfivl", "Valor Produtos:", ""},
                              {"nfivlipi", "IPI:", ""},       {"nfivldespnrat", "Despesas Não Rateadas", ""}};

QString fmtFNI(const Decimal &d);
QString fmt0FNI(const Decimal &d);
QString textoDataFNI(const QVariant &v);
QDate dataDoTextoFNI(const QString &t);
bool ehValorFNI(const QVariant &v);
QString textoGradeFNI(const QVariant &v);
// the number typed in an edit
Decimal numFNI(const QLineEdit *e);

// The parent owns the new widget, here and in the three makers below, so callers must not delete
// it while the parent lives.
QLineEdit *novoEditFNI(QWidget *pai, const QString &nome, bool leitura = false);
QPushButton *novoBotaoFNI(QWidget *pai, const QString &nome, const QString &texto, const QString &dica = {});
QLineEdit *editDataFNI(QWidget *pai, const QString &nome);
QTableWidget *novaGradeFNI(QWidget *pai, const QString &nome, const QStringList &titulos);
