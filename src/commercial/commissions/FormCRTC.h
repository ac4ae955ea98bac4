#pragma once
// "Manutenção de Comissões por Tipo de Cobrança" (menu key formcrtc): the commission lines of
// a sales-staff category per charge type in the current company. The lines are kept in the
// window while the user types (no transaction is held open) and "&Gravar" writes them in one
// short transaction.
#include "commercial/commissions/JanelaLinhasComissao.h"
#include "commercial/commissions/TabelasComissao.h"
#include "framework/forms/InstanciaJanela.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QTableWidget;
class QToolButton;
class TCriadorLookup;

class TFormCRTC;
inline TFormCRTC *FormCRTC = nullptr;

class TFormCRTC : public TFormLinhasComissao {
    Q_OBJECT
public:
    explicit TFormCRTC(QWidget *pai = nullptr);

    QLineEdit *EditAux = nullptr;
    QLineEdit *Edit1 = nullptr, *EditCEDes = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr;
    QToolButton *bbCE = nullptr;
    QTableWidget *DBGrid1 = nullptr;

    const QList<LinhaCRTC> &linhas() const { return m_linhas; }

    void tbBuscarClick() override;
    void AbrirCategoria(int categoria) override;
    bool tbGravarClick() override;
    void IncluirLinha() override;   // Enter in "% Dedução"
    void SairTipoCobranca();
    void LimparEntrada() override;

protected:
    void habilitarEntrada(bool edicao) override;
    QLineEdit *primeiroEditEntrada() const override { return Edit1; }
    QLineEdit *ultimoEditEntrada() const override { return Edit4; }

private:
    void MostrarLinhas();
    int Localizar(int tc) const;
    TCriadorLookup *m_lookupTC = nullptr;
    QList<LinhaCRTC> m_linhas;
    TInstanciaJanela<TFormCRTC> m_instancia{FormCRTC, this};
};
