#pragma once
// "Baixa de Títulos a Receber": the documents marked in the receivables list, one row each,
// with payment date, discount, interest, paid value, bank, account and charge type to check
// or correct; the settlement itself is TDMDoc's (ValidarBaixaDocumentos, BaixarDocumentos).
// Shown modally by the list, which selects again when BaixaRealizada().
#include "framework/data/DataSet.h"

#include <QDialog>

class QCheckBox;
class QToolButton;
class TGridCustomizado;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class TFonteDados;

class TFormBaixaCReceb;
inline TFormBaixaCReceb *FormBaixaCReceb = nullptr;

class TFormBaixaCReceb : public QDialog {
    Q_OBJECT
public:
    explicit TFormBaixaCReceb(QWidget *pai = nullptr);
    ~TFormBaixaCReceb() override;

    QTableView *DBGrid1;
    QLineEdit *EditCxCod, *EditCxDes;
    QToolButton *bbCx;   // "Listagem de Caixas"
    TGridCustomizado *GridCustomizado = nullptr;
    QCheckBox *CheckAgrupLanc, *CheckOutrasCob, *CBDescCheque;
    QPushButton *bbBaixar, *bbCancelar;
    QLabel *StatusLanc;
    TDataSet QueryDoc;

    bool SugereJuros() const { return m_sugereJuros; }
    // Lists the documents of the comma-separated codes.
    void CarregarDocumentos(const QString &codigos);
    // The current row's field as typed by the user: the others follow (interest of a new
    // payment date; discount, interest and paid value kept consistent).
    void AlterarCampo(const QString &campo, const QVariant &valor);
    void bbBaixarClick();
    bool BaixaRealizada() const { return m_baixou; }
    // The code cells (bank, account, charge type) of the current row: the code described into
    // its name column, or the list opened when it is not offered (a choice fills both, none
    // empties the code); true when the code was found or chosen.
    bool DescreverCodigoCelula(const QString &campo);
    bool PesquisarCodigoCelula(const QString &campo);
    // The row colour of a document status: blue "AN", red "DR", green "AC" (invalid otherwise).
    static QColor CorSituacao(const QString &status);

protected:
    void keyPressEvent(QKeyEvent *evento) override;

private:
    void AposAlterarCampo(const QString &campo);
    void AtualizarStatus();
    TFonteDados *m_fonte = nullptr;
    bool m_sugereJuros = false;
    bool m_recalculando = false;
    bool m_baixou = false;
    bool m_descrevendo = false;
};
