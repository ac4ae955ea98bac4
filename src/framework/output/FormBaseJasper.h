#pragma once
// The filter window of a report of the report server: the header ("BASE RELATÓRIOS JASPER"
// unless the descendant sets its own), the radio group "Formato" in four columns ("HTML
// (Visualizar)", "PDF (Acrobat)" checked when the window opens, "XLS (Excel)", "TXT(Texto)"; the
// first one counts when none is checked), the box "Layout" ("Padrão"), the group "Filtros" the
// descendant fills, "&Gerar" and "&Sair". "&Gerar" builds the web report
// server's text "formato=pdf&P_USU=<trade name of the user's party>&" plus the descendant's
// P_ pairs (each through ParametroURL) and opens the report viewer on it
// (AbrirVisualizadorRelatorio).
#include "framework/forms/FormBase.h"
#include "framework/forms/GrupoRadio.h"
#include "framework/output/RelatorioJasper.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

class TFormBaseJasper : public TFormBase {
    Q_OBJECT
public:
    explicit TFormBaseJasper(QWidget *pai = nullptr);

    // The request of the window's current filters (not shown).
    TRelatorioVisualizador Requisicao() const;
    // The text "&Gerar" sends: the format, P_USU (the trade name), then the request's pairs.
    QString TextoParametros() const;
    int Formato() const;
    int IndiceFormato() const;   // the item of "Formato" that counts (0..3)
    void tbImprimirClick();   // "&Gerar"

    QLabel *PanelTitulo;
    TGrupoRadio *RGFormato;
    QGroupBox *gbLayout;
    QComboBox *cbLayout;
    QGroupBox *GrupoFiltros;
    QPushButton *tbImprimir, *tbAjuda, *tbSair;
    int topicoAjudaJanela() const override { return 108; }

protected:
    virtual QString NomeRelatorio() const = 0;
    virtual void AdicionarParametros(TRelatorioJasper &r) const = 0;
};
