#pragma once
// The window of a custom report ("Filtro Arquivo"): the definition's filters on Panel2, the
// output format "Formato Saída" ("Visualizar", "PDF" checked when the window opens, "Excel(XLS)")
// and "&Gerar", which sends the report with P_USU first and one parameter per filter in order.
// Opened from the menu for a report's key ("rel<code>"), a new window at every click, or by
// the designer's "Executar" on its working file.
#include "framework/forms/FormBase.h"
#include "reports/custom/DadosRelatorioJasper.h"

#include <memory>

class QLabel;
class QPushButton;
class QRadioButton;
class TCriadorFiltrosJasper;
class TPastaTrabalhoRelatorio;

class TFormFiltroJasperArquivo : public TFormBase {
    Q_OBJECT
public:
    explicit TFormFiltroJasperArquivo(QWidget *pai = nullptr);
    ~TFormFiltroJasperArquivo() override;

    // The working file the filters are read from (set before MontarFiltros).
    QString ArquivoTrabalho;
    // Reads the working file and builds the filters; items of an unknown class are left
    // out with a message naming them.
    void MontarFiltros();
    void DefinirTitulo(const QString &titulo);
    // "&Gerar": the request to the report viewer in the chosen format.
    void GerarClick();
    int FormatoSelecionado() const;

    const TDadosRelatorioJasper &definicao() const { return m_definicao; }
    TCriadorFiltrosJasper *criador() const { return m_criador.get(); }

    QLabel *PanelTitulo;
    QWidget *Panel2;
    QRadioButton *rbVisualizar, *rbPDF, *rbXLS;
    QPushButton *btGerar, *btSair;

private:
    TDadosRelatorioJasper m_definicao;
    std::unique_ptr<TCriadorFiltrosJasper> m_criador;
};

// Opens the custom report of the menu key in a new window: its definition exported to a
// private working folder the window keeps. Installed once at start-up by
// RegistrarRelatoriosPersonalizados.
void AbrirJanelaRelatorioPersonalizado(const QString &chave, int codigo, const QString &descricao);
// Installs the opener of the custom reports and the designer's key "formrel".
void RegistrarRelatoriosPersonalizados();
