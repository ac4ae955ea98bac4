#pragma once
// "Relatório de PIS/COFINS" (menu key formlfpiscofins): the logged company's invoices of one
// nature ("Natureza": "Entrada", "Saída") with their PIS and COFINS figures, filtered by
// party, number, series, operation, species, loading, "Mostrar", a date kind or "Qualquer
// Data" and the invoice value; the invoice grid with the items of the current invoice below,
// the summary line, and the print of the summary ("Sintético") or detailed ("Analítico")
// report in the print preview. A click on an invoice column title searches it ("Busca de
// NF"). The window writes nothing.
#include "books/listings/ConsultaPISCOFINS.h"
#include "books/listings/RelatorioPISCOFINS.h"
#include "framework/forms/FormBase.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTableWidget;
class QToolButton;

class TFormLFPISCOFINS : public TFormBase {
    Q_OBJECT
public:
    explicit TFormLFPISCOFINS(QWidget *pai = nullptr);

    void BtnSelecionarClick();
    void BtnImprimirClick();
    // The filters as typed.
    TFiltrosPISCOFINS filtros() const;
    // The report's parameters of the last selection.
    TParametrosRelatorioPISCOFINS parametrosRelatorio() const;
    // Searches the typed text as a prefix of the column (case-insensitive); false after
    // "NF não encontrada.".
    bool buscarNaColuna(int coluna, const QString &texto);
    void FormShow(QObject *sender) override;

    QRadioButton *RadioEntrada, *RadioSaida;
    QLineEdit *Editpar, *EditparDes, *Editnfnum, *EditSerie, *EditOpnfCod, *EditOpnfDes, *Edit2, *EditCarCod;
    QToolButton *BtnPar, *BtnOpnf, *BtnCar;
    QRadioButton *RadioNaoExcluidas, *RadioExcluidas;
    QCheckBox *CheckQData;
    QComboBox *ComboData;
    QDateEdit *Dti, *Dtf;
    QComboBox *ComboFlagV;
    QLineEdit *Edit1, *Edit3;
    QLabel *LabelE;
    QComboBox *ComboBox1;
    QCheckBox *CheckBox1;
    QRadioButton *RadioSintetico, *RadioAnalitico;
    QTableWidget *GradeNF, *GradeNFI;
    QLabel *PanelResumo;
    QToolButton *BtnSelecionar, *BtnImprimir, *BtnSair;

    const QList<TNotaPISCOFINS> &notas() const { return m_notas; }
    const TResumoPISCOFINS &resumo() const { return m_resumo; }

private:
    void trocarNatureza();
    void mostrarItens();
    void legenda();
    QChar m_natureza = u'E';
    bool m_selecionado = false;
    TFiltrosPISCOFINS m_filtrosSelecao;
    QList<TNotaPISCOFINS> m_notas;
    TResumoPISCOFINS m_resumo;
};
