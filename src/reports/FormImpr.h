#pragma once
// "Visualizar Impressão": the listing preview. A grid over its own query with a header
// above it; prints the listing (ListagemImpressa.h, through the print preview) or exports the
// rows through the framework's export (spreadsheet or text).
#include "framework/data/DataSet.h"
#include "framework/data/FonteDados.h"
#include "framework/output/ImpressaoListagem.h"
#include "reports/ListagemImpressa.h"

#include <QDialog>

class QPrinter;
class QTableView;
class QTextEdit;
class QToolButton;

class TFormImpr : public QDialog, public IFormImpr {
    Q_OBJECT
public:
    explicit TFormImpr(QWidget *pai = nullptr);
    ~TFormImpr() override;

    // IFormImpr
    TDataSet &consulta() override { return Query1; }
    void limparColunas() override;
    void adicionarColuna(const TColunaGrade &coluna) override;
    int larguraGrade() const override;
    void definirCabecalho(const QStringList &linhas) override;
    void definirTitulo(const QString &titulo) override;
    void exibirModal() override;

    // Draws the listing on A4 (ListagemImpressa.h), 66 rows a page, in the orientation its
    // columns need; answers the pages. textos receives every text printed.
    int imprimir(QPrinter *impressora, QStringList *textos = nullptr);
    // The listing as printed: title, city and date, columns and rows of the grid.
    TListagemImpressa listagem() const;
    // The header and the rows as fixed-width text lines.
    QString textoListagem() const;
    // Writes textoListagem() to the file (UTF-8); raises when the file cannot be written.
    void exportarTexto(const QString &arquivo);

    QTableView *grade() const { return DBGrid1; }
    QTextEdit *cabecalho() const { return RichEdit1; }
    TModeloDataSet *modelo() const { return m_modelo; }

private:
    void tbImprimirClick();
    void tbExportarClick();

    TDataSet Query1;
    TFonteDados DataSource1;
    TModeloDataSet *m_modelo = nullptr;
    QTableView *DBGrid1 = nullptr;
    QTextEdit *RichEdit1 = nullptr;
    QToolButton *tbImprimir = nullptr;
    QToolButton *tbExportar = nullptr;
    QToolButton *ToolButton3 = nullptr;
};

// Makes ImprimirListagem use this window; called once at start-up.
void RegistrarFormImpr();
