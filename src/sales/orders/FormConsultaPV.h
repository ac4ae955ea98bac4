#pragma once
// "Consulta Pedido de Venda": the company's orders under the filters of ConsultaPedido.h, the
// totals of the selection, the current order's lines, notes and sales-force order, the lines
// grouped by product, "Salvar Como" (a copy of the chosen order) and the three reports.
#include "sales/orders/ConsultaPedido.h"
#include "sales/orders/LookupsConsultaPedido.h"
#include "framework/forms/FormBase.h"

#include <QHash>
#include <QList>

class QButtonGroup;
class QCheckBox;
class QPlainTextEdit;
class QPushButton;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QTabWidget;
class QTableWidget;
class QToolButton;
class TCriadorLookup;

class TFormConsultaPV : public TFormBase {
    Q_OBJECT
public:
    explicit TFormConsultaPV(QWidget *pai = nullptr);

    FiltroConsultaPedido Filtro() const;
    // "&Selecionar": the list and its totals.
    void tbSelecionarClick();
    // "Salvar Como" of the current order. True when a copy was made.
    bool ToolButton3Click();
    // The reports through the report viewer, in the format of their "Formato" group.
    void bbImprimirSinteticoClick();
    void bbImprimirAnaliticoClick();
    void bbImprimirAgrupProClick();
    // The current order's lines, notes and sales-force order (on every move in the list).
    void QueryPVAfterScroll();
    // The text shown in a title's column is searched (and the row made current).
    void TituloClicado(QTableWidget *grade, int coluna);
    // The describe (kind 1) and list (kind 2) SELECTs of a filter's code edit ("" for others).
    void ObterSQLPesquisa(QWidget *sender, int tipo, QString &sql);

    QTabWidget *PageControl = nullptr;   // "Filtros", "Resultado"
    QComboBox *ComboData = nullptr;
    QDateEdit *Dti = nullptr;
    QDateEdit *Dtf = nullptr;
    QCheckBox *CheckQData = nullptr;
    QLineEdit *Editpvcod = nullptr;
    QLineEdit *Editcli = nullptr;
    QLineEdit *EditApelido = nullptr;
    QLineEdit *EditProCod = nullptr;
    QLineEdit *EditpvCodRem = nullptr;
    QCheckBox *cbBloq = nullptr;
    QLineEdit *EditCarCod = nullptr;
    QComboBox *ComboFlagV = nullptr;
    QLineEdit *Edit1 = nullptr;
    QLineEdit *Edit3 = nullptr;
    QLineEdit *EditRcaCod = nullptr;      // several codes separated by commas
    QLineEdit *EditRcaAltCod = nullptr;
    QCheckBox *cbSit = nullptr;           // "Ativo": the representatives' list of active ones
    QLineEdit *EditOpnfCod = nullptr;
    QComboBox *cbTOPNFCod = nullptr;
    QLineEdit *EditGrupoCliCod = nullptr;
    QLineEdit *EditAVCod = nullptr;
    QLineEdit *EditRotaCod = nullptr;
    QLineEdit *EditLoccod = nullptr;
    QLineEdit *EditPromCod = nullptr;
    QLineEdit *EditSup = nullptr;
    QLineEdit *EditDepp = nullptr;
    QLineEdit *EditCat = nullptr;
    QLineEdit *EditUveCod = nullptr;
    QComboBox *cbPfPj = nullptr;
    QLineEdit *MaskCnpjCpf = nullptr;
    QComboBox *ComboSta = nullptr;
    QComboBox *ComboBox1 = nullptr;       // order by
    QCheckBox *CheckBox1 = nullptr;       // "Crescente"
    QCheckBox *cbMarcarTodos = nullptr;
    QList<QCheckBox *> ChecksStatus;   // AP, AB, AA, MP, MT, FT, EX
    QComboBox *cbCortes = nullptr;
    QComboBox *cbCanalAtendimento = nullptr;
    QTableWidget *DBGrid2 = nullptr;
    QLabel *LabelTotais = nullptr;
    QLineEdit *Editpvpedcli = nullptr;
    QTableWidget *DBGrid3 = nullptr;          // lines of the current order
    QPlainTextEdit *MemoObsNF = nullptr;
    QPlainTextEdit *MemoObsPed = nullptr;
    QPlainTextEdit *MemoObsMapa = nullptr;
    QTableWidget *DBGridFVPed = nullptr;      // the sales-force order
    QTableWidget *DBGridFVItens = nullptr;    // and its lines
    QPlainTextEdit *MemoFVRetorno = nullptr;
    QTabWidget *PageControlDetalhes = nullptr;
    QTableWidget *DBGrid6 = nullptr;          // grouped by product
    QButtonGroup *RadioFormato = nullptr;     // 0 view, 1 PDF, 2 XLS
    QButtonGroup *RadioFormatoAgrup = nullptr;
    QToolButton *tbSelecionar = nullptr;
    QToolButton *ToolButton3 = nullptr;
    QPushButton *bbImprimirSintetico = nullptr;
    QPushButton *bbImprimirAnalitico = nullptr;
    QPushButton *bbImprimirAgrupPro = nullptr;

protected:
    void keyPressEvent(QKeyEvent *e) override;   // Esc closes the window

private:
    // The code edit with its list button and description in one row, bound to ObterSQLPesquisa.
    QWidget *linhaPesquisa(QLineEdit *codigo, TCampoPesquisaConsultaPV campo, bool varios = false);
    QHash<QWidget *, TCampoPesquisaConsultaPV> m_camposPesquisa;
    QHash<QWidget *, TCriadorLookup *> m_lookups;
    void imprimir(const QString &relatorio, bool agrupado, int formato);
    int m_empresaLista = 0;
};
