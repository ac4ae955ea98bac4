#pragma once
// "Utilização de Verba" (menu key formutilizacaoverba): each contract of the companies the user
// may work in, with its used and available amounts (tab "Verbas"); a double click takes one to
// tab "Utilização", where a money use discounts the supplier's open payables (typed in "Desc"
// and marked) and a goods or premium use records a use of 0. The posting is
// UtilizacaoVerba.h's, under the contract's lock.
#include "commercial/verba/UtilizacaoVerba.h"
#include "framework/forms/FormBase.h"
#include "framework/forms/InstanciaJanela.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class QToolButton;

class TFormUtilizacaoVerba;
inline TFormUtilizacaoVerba *FormUtilizacaoVerba = nullptr;

class TFormUtilizacaoVerba : public TFormBase {
    Q_OBJECT
public:
    explicit TFormUtilizacaoVerba(QWidget *pai = nullptr);

    QToolButton *tbGravar = nullptr, *tbSair = nullptr;
    QTabWidget *Paginas = nullptr;                  // "Verbas", "Utilização"
    QTableWidget *GradeVerbas = nullptr;
    QButtonGroup *rgTipoUtilizacao = nullptr;       // 0 money, 1 goods, 2 premium
    QRadioButton *rbDinheiro = nullptr, *rbProduto = nullptr, *rbBonificacao = nullptr;
    QGroupBox *gbDinheiro = nullptr, *gbProduto = nullptr;
    QTableWidget *DBGrid2 = nullptr;                // the documents: the mark, then the document's columns
    QLabel *StatusSaldo = nullptr, *StatusUtilizado = nullptr, *StatusRestante = nullptr;

    void AbrirVerbas();
    void EscolherVerba(int linha);   // the double click on a contract
    void EscolherTipo(int tipo);
    void AlternarMarca(int linha);
    void AtualizarStatus();
    void tbGravarClick();

    int contrato() const { return m_contrato; }
    Decimal saldo() const { return m_saldo; }

protected:
    void FormKeyPress(QObject *sender, QChar &tecla) override;

private:
    void abrirDocumentos();
    TipoUtilizacaoVerba tipo() const;
    Decimal desconto(int linha) const;
    int m_contrato = 0;
    int m_fornecedor = 0;
    Decimal m_saldo;
    TInstanciaJanela<TFormUtilizacaoVerba> m_instancia{FormUtilizacaoVerba, this};
};
