#pragma once
// The "Plano Negociado" tab of the order window: the order's instalments held while the order
// is edited and handed to the save. Enter in "Dt. Venc." generates them from the count, the
// charge type and the interval over the order total; a changed value spreads the rest over the
// instalments after it; " X " deletes one (after a question), renumbering and splitting the
// total again. The rules live in PlanoNegociado.h; the panel only binds.
#include "sales/orders/PlanoNegociado.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QTableWidget;

class TPainelPlanoNegociado : public QWidget {
    Q_OBJECT
public:
    explicit TPainelPlanoNegociado(QWidget *pai = nullptr);

    void Carregar(std::vector<ParcelaNegociada> parcelas);
    const std::vector<ParcelaNegociada> &Parcelas() const { return m_parcelas; }
    // "Vl. Total " of the order, which generation splits and "Diferença:" compares with.
    void DefinirTotal(const Decimal &total);
    // Editable only while the order is inserted or altered.
    void DefinirEditavel(bool editavel);
    // Enter in "Dt. Venc.": generates the instalments.
    void Gerar();
    // Leaving "Qt. Parcelas": today's date and an interval of 30 when empty.
    void SairQtdeParcelas();
    // " X " of the row: asks and deletes.
    bool ExcluirParcela(int linha);
    // An instalment typed in the grid (Down on the last row, or Insert): number = count + 1.
    void NovaParcela();
    // The charge-type list of a grid row (a blank in the column, or a code that does not
    // exist); true when a charge type was chosen. Closed without a choice, the cell keeps its
    // code and the focus.
    bool ListarCobranca(int linha);
    // The focus left the generation group: its edits are cleared.
    void SairGrupoGeracao();

    QLineEdit *EditCobCod = nullptr;
    QLineEdit *EditCobDes = nullptr;
    QLineEdit *EditDtVenc = nullptr;
    QLineEdit *EditPlpgNumParc = nullptr;
    QLineEdit *EditIntervalo = nullptr;
    QTableWidget *DBGridPvPlpg = nullptr;
    QLabel *LabelTotalLancado = nullptr;
    QLabel *LabelDiferenca = nullptr;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void Mostrar();
    void CelulaAlterada(int linha, int coluna);

    QWidget *m_grupoGeracao = nullptr;
    QLineEdit *m_codigoLista = nullptr;     // hidden targets of the grid's charge-type list
    QLineEdit *m_descricaoLista = nullptr;
    std::vector<ParcelaNegociada> m_parcelas;
    Decimal m_total;
    bool m_editavel = false;
    bool m_mostrando = false;
};
