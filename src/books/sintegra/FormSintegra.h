#pragma once
// "Sintegra": the Sintegra file of a finished month (or of a free period, when the company
// allows it) for the logged company. Two states: idle ("&Novo" readies the choices) and ready
// ("&Gerar" writes the file and keeps the choices in the company's conf row). Esc in the ready
// state asks before going back to idle; in the idle state it closes the window.
#include "books/sintegra/ContextoSintegra.h"
#include "framework/forms/FormBase.h"
#include "framework/forms/InstanciaJanela.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTabWidget;
class QTableView;
class QToolButton;
class TModeloInventarioSintegra;

class TFormSintegra;
inline TFormSintegra *FormSintegra = nullptr;

class TFormSintegra : public TFormBase {
    Q_OBJECT
public:
    explicit TFormSintegra(QWidget *pai = nullptr);

    QToolButton *tbNovo, *tbGerar, *tbSair;
    QLabel *PanelTitulo;
    QTabWidget *PageControl;
    QWidget *TabFiltros;
    QGroupBox *GroupArquivo;
    QComboBox *ComboMes;
    QLineEdit *EditAno;
    QSpinBox *UpDownMes;
    QDateEdit *Dtini, *Dtfim;
    QLineEdit *EditEspecie;
    QComboBox *ComboNat;
    QCheckBox *cbEnviarInv;
    QDateEdit *DtInventario;
    QComboBox *ComboFinalidade;
    QLineEdit *EditCodModeloNF, *EditCodModeloNFDev;
    QLineEdit *EditLocal;
    QToolButton *bbLocal;
    QComboBox *ComboConvenio, *ComboNatureza;
    // "Inventário (Registro 74)": the inventory loaded by "&Novo", adjusted in memory
    QWidget *TabInventario;
    QTableView *DBGridInv;
    TModeloInventarioSintegra *QInvPro;
    QLabel *lbQtde, *lbValotTotal;

    // Loads the inventory of DtInventario into the tab and its footer.
    void CarregarInventario();

    // Idle (false) or ready (true).
    void HabilitarGeracaoSintegra(bool pronto);
    bool prontoParaGerar() const { return m_pronto; }
    bool periodoLivre() const { return m_parcial; }
    // "&Novo": the ready state.
    void tbNovoClick();
    // "&Gerar": the period's checks, then the file.
    void tbGerarClick();
    // Writes the file of the period and saves the settings; reports its own errors.
    void GerarArquivoSintegra(const QDateTime &inicio, const QDateTime &fim);
    // The window's choices as the generation takes them.
    TParametrosSintegra Parametros(const QDateTime &inicio, const QDateTime &fim) const;

protected:
    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;

private:
    void LerConfiguracao();
    bool m_pronto = false;
    bool m_parcial = false;
    TInstanciaJanela<TFormSintegra> m_instancia{FormSintegra, this};
};
