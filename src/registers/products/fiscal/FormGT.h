#pragma once
// "Manutenção de Grupos de Tributações" (menu key formgt): a tax group with its ICMS treatment
// for contributors, non-contributors and the fiscal printer, substitution tax, Simples
// Nacional, ISSQN and IBS/CBS rates and its invoice observation. "Duplicar" starts a new
// group from the one shown (same settings, " - COPIA" after the name); a group in use is never
// deleted.
#include "framework/crud/FormCRUDModulo.h"
#include "registers/parties/party/CampoCodigo.h"
#include "registers/products/fiscal/DMGT.h"

#include <vector>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;

class TFormGT : public TFormCRUDModulo<TDMGT> {
    Q_OBJECT
public:
    explicit TFormGT(QWidget *pai = nullptr);

    QTabWidget *PageControl = nullptr;   // "ICMS", "ISSQN", "Observação", "IBS / CSB"
    QLineEdit *DBEditDes = nullptr;
    QComboBox *ComboModBC = nullptr;
    QComboBox *ComboModBCnContr = nullptr;
    QComboBox *ComboModBCST = nullptr;
    QPlainTextEdit *DBMemoMensagem = nullptr;
    TCampoCodigo CFOP, CFOPnContr, CFOPECF, CSOSN, CSOSNnContr, Beneficio, BeneficioNContr, ClassTrib;
    TCampoCodigo CST, CSTnContr, CSTECF;

    void tbExcluirClick() override;
    // "Duplicar": a new group filled from the one shown; its code from seq_gt when saved.
    void tbCopiarClick() override;

private:
    void atualizarControles();
    void carregarDescricoes();
    std::vector<TCampoCodigo *> codigos();
};
