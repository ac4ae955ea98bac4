#pragma once
// "Antecipação de Títulos" (key "formanttit"): the logged company's open receivables of one
// kind (cheque, bank slip, card) with the fees of the rate and anticipation date typed, computed
// by the server in the select; a row whose date or rate is edited is computed again (one call).
// "Antecipar" hands the marked rows to TServicoAntecipacao (one transaction). The second tab
// lists the anticipated titles with the fees their movements posted. Both print through the
// report viewer.
#include "finance/cash/ListaSelecao.h"
#include "framework/forms/FormBase.h"
#include "framework/forms/InstanciaJanela.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;

class TFormAntTit;
inline TFormAntTit *FormAntTit = nullptr;

class TFormAntTit : public TFormBase {
    Q_OBJECT
public:
    explicit TFormAntTit(QWidget *pai = nullptr);

    QTabWidget *Paginas;
    // titles to anticipate
    QComboBox *rgTipoTitAntecip, *cbTipoDataAntecip, *rgTipoJurosAntecip;
    QDateEdit *DtiAntecip, *DtfAntecip, *DtAntecipacao;
    QCheckBox *chkQualquerdataAntecip;
    QLineEdit *EditNFAntecip, *EditDocAntecip, *EditDevAntecip, *EditTaxa, *EditCxCod, *EditCxDes;
    QLineEdit *EditDevDesAntecip, *EditNossoNumAntecip, *EditGrupoCliAntecip, *EditGrupoCliDesAntecip, *EditTCAntecip, *EditTCDesAntecip;
    QPushButton *tbSelecionar1, *bbImprimirAntecipar, *tbAntecipar, *tbSair;
    QTableView *gridAntecipar;
    QLabel *StatusAntecipar;
    TListaSelecao Lista;
    // anticipated titles
    QComboBox *rgTipoTit, *cbTipoData;
    QDateEdit *Dti, *Dtf;
    QCheckBox *chkQualquerdata;
    QLineEdit *EditNF, *EditDoc, *EditNossoNum, *EditDev, *EditDevDes, *EditGrupoCli, *EditGrupoCliDes, *EditTC, *EditTCDes;
    QPushButton *bbSelecionar2, *bbImprimirAntecipados;
    QTableView *gridAntecipados;
    QLabel *StatusAntecipados;
    TListaSelecao Antecipados;

    void SelecionarTitulosAntecipar();
    void SelecionarTitulosAntecipados();
    void MarcarLinha();
    void MarcarTodas();
    void Antecipar();
    void Imprimir(bool antecipados);
    // F9: the text given goes into the current column's field of every marked row (each row
    // recalculated); the window's second status panel tells it meanwhile.
    void MesmoValor(const QString &valor);
    // F9 in the grid of titles to anticipate; Esc with titles listed asks before closing.
    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;

private:
    void AtualizarStatus();
    QString TipoJuros() const;
    bool m_titulo = false;
    TInstanciaJanela<TFormAntTit> m_instancia{FormAntTit, this};
};
