#pragma once
// "Imprimir Sugestão de Cadastro": the sellable packagings of the company's products with
// their prices in one book and channel; the user marks rows and adjusts the printed prices
// (kept in the window only), then prints the marked rows as a catalogue grouped by brand and
// subcategory, or exports them.
#include "framework/forms/FormBase.h"
#include "pricing/queries/CatalogoPrecos.h"
#include "pricing/queries/ConsultasPreco.h"
#include "pricing/queries/GradePreco.h"

#include <vector>

class QCheckBox;
class QComboBox;
class QRadioButton;
class QStandardItemModel;
class QTableWidget;
class QToolButton;

// The logo file of the catalogue: the user's setting "LogoCatalogo", else "Logo.bmp" in the
// program's folder.
QString ArquivoLogoCatalogo();

struct TLinhaSugestao {
    bool marcada = true;
    TLinhaCatalogo catalogo;
    int produto = 0;
    int embalagem = 0;
    QString unidade;
};

class TFrmSugCad : public TFormBase {
    Q_OBJECT
public:
    explicit TFrmSugCad(QWidget *pai = nullptr);

    TFiltroSugestao Filtro() const;
    // "&Selecionar"
    void tbSelecionarClick();
    // "Exportar": the marked rows
    void tbExportarClick();
    // "&Imprimir": the marked rows as the catalogue, to the print preview
    void tbImprimirClick();
    // A price typed in the grid (unit or packaging column): the other follows by the multiplier.
    void DefinirPreco(int linha, int coluna, const QString &texto);
    // A double click: the row's mark toggles.
    void AlternarMarca(int linha);
    // A title click: the mark column's toggles every mark; another column searches it.
    void DBGrid1TitleClick(int coluna);
    const std::vector<TLinhaSugestao> &linhas() const { return m_linhas; }
    std::vector<TLinhaCatalogo> LinhasMarcadas() const;
    TCabecalhoCatalogo Cabecalho() const;

    TLinhaCodigoPreco EditLP, EditDepCod, EditSecpCod, EditCatCod, EditScatCod, EditSegCod, EditMarca, EditFor;
    QComboBox *ComboBoxTitulo = nullptr;
    QRadioButton *RgCanal[3] = {};
    QCheckBox *cbContribuinte = nullptr;
    QToolButton *tbSelecionar = nullptr, *tbExportar = nullptr, *tbImprimir = nullptr, *tbAjuda = nullptr, *tbSair = nullptr;
    QTableWidget *DBGrid1 = nullptr;

    enum Coluna { ColMarca = 0, ColCodBarras, ColProduto, ColReferencia, ColMult, ColPrecoUn, ColPrecoCx };

private:
    void mostrarLinhas();
    void atualizarBotoes();
    std::vector<TLinhaSugestao> m_linhas;
    QString m_marcaTitulo = QStringLiteral("X");
    bool m_preenchendo = false;
};
