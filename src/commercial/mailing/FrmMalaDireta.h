#pragma once
// "Mala Direta" (menu key frmmaladireta): customers chosen by birthday, place, seller, branch,
// group and last purchase ("Selecionar"), their address labels on a sheet of the chosen label
// layout from the label at "Linha" and "Coluna" ("&Imprimir", which leaves the next free label
// in "Linha" and "Coluna"), and the list to a file ("Exportar").
#include "commercial/mailing/MalaDireta.h"
#include "framework/forms/FormBase.h"
#include "framework/forms/InstanciaJanela.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QDateEdit;
class QLineEdit;
class QRadioButton;
class QTableView;
class QToolButton;
class TCriadorLookup;
class TDataSet;
class TFonteDados;

class TFrmMalaDireta;
inline TFrmMalaDireta *FrmMalaDireta = nullptr;

class TFrmMalaDireta : public TFormBase {
    Q_OBJECT
public:
    explicit TFrmMalaDireta(QWidget *pai = nullptr);
    ~TFrmMalaDireta() override;

    QToolButton *ToolButton1 = nullptr, *tbImprimir = nullptr, *ToolButton4 = nullptr, *tbSair = nullptr;
    // "Aniversário": the day and the month (a blank first item, then "Janeiro" ... "Dezembro")
    QLineEdit *Edit1 = nullptr;
    QComboBox *cbMes = nullptr;
    QLineEdit *EditRCA = nullptr, *EditRCAAlt = nullptr, *EditLoc = nullptr, *EditAV = nullptr, *EditMun = nullptr, *EditFUF = nullptr,
              *EditRA = nullptr, *EditGrupo = nullptr, *EditCli = nullptr;
    QLineEdit *EditRCADes = nullptr, *EditRCAAltDes = nullptr, *EditLocDes = nullptr, *EditAVDes = nullptr, *EditMunDes = nullptr,
              *EditRADes = nullptr, *EditGrupoDes = nullptr, *EditCliDes = nullptr;
    QRadioButton *rbCadastro = nullptr, *rbEntrega = nullptr;
    QDateEdit *DtI = nullptr, *DtF = nullptr;
    QCheckBox *CheckQD = nullptr;
    QComboBox *cbOrdem = nullptr;
    QRadioButton *rbCresc = nullptr, *rbDecre = nullptr;
    QLineEdit *EditLayEtiqCod = nullptr, *EditLayEtiqDes = nullptr, *EditLinha = nullptr, *EditColuna = nullptr;
    QToolButton *bbLay = nullptr, *SpeedButton2 = nullptr;
    QTableView *DBGrid1 = nullptr;
    TDataSet &QMala() const { return *m_qmala; }

    // The criteria as typed; a code or a day that is no number raises its message.
    TFiltroMalaDireta Filtro() const;
    const TLayoutGeralEtiqueta &LayoutCarregado() const { return m_layout; }

    void ToolButton1Click();   // "Selecionar"
    void tbImprimirClick();    // "&Imprimir"
    void ToolButton4Click();   // "Exportar"
    void SpeedButton2Click();  // "+"

private:
    void carregarLayout(int id);
    QHBoxLayout *linhaCodigo(QWidget *pai, const char *nome, QLineEdit *&codigo, QLineEdit *&descricao, const QString &sqlDescricao,
                             const QString &sqlLista, TCriadorLookup **lookup = nullptr);
    std::unique_ptr<TDataSet> m_qmala;
    TFonteDados *m_fonte = nullptr;
    TCriadorLookup *m_lookupMun = nullptr;
    TLayoutGeralEtiqueta m_layout;
    TInstanciaJanela<TFrmMalaDireta> m_instancia{FrmMalaDireta, this};
};
