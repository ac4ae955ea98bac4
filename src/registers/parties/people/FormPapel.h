#pragma once
// The window of a simple role register, built from its declaration (TDefinicaoPapel): the
// party's name, document, address, contacts, RG and situation, the sales-staff category and
// the role's own columns, with the municipality and category lookups, the search, the
// listing and the delete of the role row. A register is a short class that hands its
// declaration to this window (TFormProm, TFormSup, TFormRep; TFormMot adds its list page).
#include "registers/parties/people/DMPapel.h"
#include "registers/parties/party/FormCRUDParceiro.h"

#include <map>

class QComboBox;
class QLineEdit;
class QToolButton;

class TFormPapel : public TFormCRUDParceiroBase {
    Q_OBJECT
public:
    TFormPapel(const TDefinicaoPapel &definicao, QWidget *pai = nullptr);

    TDMPapel *DM = nullptr;
    const TDefinicaoPapel &Definicao() const { return m_definicao; }

    QLineEdit *DBEditParDes = nullptr;
    QLineEdit *DBEditParFan = nullptr;      // when the register shows it
    QLineEdit *DBEditParRua = nullptr;
    QLineEdit *DBEditParBai = nullptr;
    QLineEdit *DBEditParMunCod = nullptr;
    QToolButton *bbCidade = nullptr;
    QLineEdit *EditCidade = nullptr;
    QLineEdit *EditUF = nullptr;
    QLineEdit *DBEditParCEP = nullptr;
    QLineEdit *DBEditParDDDFone = nullptr;
    QLineEdit *DBEditParFone = nullptr;
    QLineEdit *DBEditParDDDFax = nullptr;
    QLineEdit *DBEditParFax = nullptr;
    QLineEdit *DBEditParDDDCel = nullptr;
    QLineEdit *DBEditParCel = nullptr;
    QLineEdit *DBEditParEmail = nullptr;
    QLineEdit *DBEditParWWW = nullptr;      // when the register shows it
    QLineEdit *DBEditParRG = nullptr;
    QLineEdit *DBEditParRGOrg = nullptr;
    QLineEdit *DBEditParRGUF = nullptr;
    QWidget *DBEditParRGDEmi = nullptr;
    QComboBox *DBComboSituacao = nullptr;   // parsit: "Ativo" / "Inativo"
    QLineEdit *DBEditCategoria = nullptr;   // when the role has a category
    QToolButton *bbCR = nullptr;
    QLineEdit *EditCR = nullptr;

    // The control of a role column (by its object name in the declaration).
    QWidget *controlePapel(const QString &nome) const;

protected:
    TDataModuleParceiro *CriarModulo() override;
    // Descriptions of the current record (municipality, state, category).
    virtual void CarregarDescricoes();
    // Enabled while the role row is inserted or altered (list buttons, situation).
    virtual void HabilitarEdicao(bool editando);

private:
    TDefinicaoPapel m_definicao;
    std::map<QString, QWidget *> m_controlesPapel;
};
