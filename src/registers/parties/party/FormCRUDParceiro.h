#pragma once
// The window of a role register: the standard register toolbar over a party and its role
// row (TDataModuleParceiro descendant TDM, owned by the window). Party fields go on the
// panel as usual (Painel->adicionarCampo, bound to DM->DsPar); role fields with
// adicionarCampoPapel / vincularPapel (bound to DM->DsPapel). The delete removes the role
// row only. While altering, a stored valid CPF/CNPJ is read-only (DBEditParCNPJCPF).
//
//     class TFormMot : public TFormCRUDParceiro<TDMMot> {
//     public:
//         TFormMot() : TFormCRUDParceiro(QStringLiteral("formmot"))
//         {
//             setObjectName(QStringLiteral("FormMot"));
//             definirTitulo(QStringLiteral("MOTORISTAS"));
//             DBEditParCNPJCPF = Painel->adicionarCampo(QStringLiteral("DBEditParCNPJCPF"), QStringLiteral("C.P.F."), QStringLiteral("parcnpjcpf"), 18);
//             Painel->adicionarCampo(QStringLiteral("DBEditParDes"), QStringLiteral("Nome"), QStringLiteral("pardes"), 80);
//             adicionarCampoPapel(QStringLiteral("DBEditCNH"), QStringLiteral("Registro CNH"), QStringLiteral("motcnhreg"));
//             ConfigurarExclusao(QStringLiteral("pardes"), QStringLiteral("o Motorista"));
//             ConfigurarBusca(QStringLiteral("select parcod, pardes from mot join par on parcod = motparcod where pardes like :0 order by pardes"),
//                             QStringLiteral("pardes"));
//         }
//     };
#include "framework/crud/FormCRUD.h"
#include "registers/parties/party/DataModuleParceiro.h"

#include <QList>
#include <QPointer>
#include <functional>
#include <utility>
#include <vector>

class QLineEdit;

class TFormCRUDParceiroBase : public TFormCRUD {
    Q_OBJECT
public:
    explicit TFormCRUDParceiroBase(const QString &chaveMenu = QString(), QWidget *pai = nullptr);

    QLineEdit *DBEditParCNPJCPF = nullptr;   // the document edit, when the register has one

    TDataModuleParceiro *modulo() const { return m_modulo; }

    // The refusals, then "tem certeza que deseja excluir <o papel>" with the description
    // field, then the role row is deleted.
    void tbExcluirClick() override;
    void FormCreate(QObject *sender) override;

protected:
    virtual TDataModuleParceiro *CriarModulo() = 0;
    TFonteDados *CriarDataSource() override;
    std::unique_ptr<TControleCRUD> CriarControle() override;

    // A data-aware edit of a role field in its panel row; any control bound to a role field.
    QLineEdit *adicionarCampoPapel(const QString &nome, const QString &rotulo, const QString &campo, int maximo = 0,
                                   const QList<QWidget *> &extras = {});
    QWidget *vincularPapel(QWidget *controle, const QString &campo);

    // "Consultar": the company registry's data for the party being edited (its document in
    // DBEditParCNPJCPF), imported when the user says so; aposImportar then describes again
    // what the window shows beside the imported fields. The focus returns to the document.
    void ConsultarReceitaParceiro(const std::function<void()> &aposImportar);

private:
    void aplicarBloqueioDocumento();
    TDataModuleParceiro *m_modulo = nullptr;
    std::vector<std::pair<QPointer<QWidget>, QString>> m_vinculosPapel;
};

template <class TDM>
class TFormCRUDParceiro : public TFormCRUDParceiroBase {
public:
    using TFormCRUDParceiroBase::TFormCRUDParceiroBase;
    TDM *DM = nullptr;

protected:
    TDataModuleParceiro *CriarModulo() override
    {
        DM = new TDM(this);
        return DM;
    }
};
