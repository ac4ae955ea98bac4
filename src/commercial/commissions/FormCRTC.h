#pragma once
// "Manutenção de Comissões por Tipo de Cobrança" (menu key formcrtc): the commission lines of
// a sales-staff category per charge type in the current company. The lines are kept in the
// window while the user types (no transaction is held open) and "&Gravar" writes them in one
// short transaction.
#include "commercial/commissions/TabelasComissao.h"
#include "framework/forms/FormBase.h"
#include "framework/forms/InstanciaJanela.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QTableWidget;
class QToolButton;
class TCriadorLookup;

class TFormCRTC;
inline TFormCRTC *FormCRTC = nullptr;

class TFormCRTC : public TFormBase {
    Q_OBJECT
public:
    explicit TFormCRTC(QWidget *pai = nullptr);
    int topicoAjudaJanela() const override { return 88; }

    QLabel *PanelCodigo = nullptr;
    QLineEdit *EditAux = nullptr, *EditRCADes = nullptr;
    QToolButton *tbAlterar = nullptr, *tbGravar = nullptr, *tbBuscar = nullptr, *tbAjuda = nullptr, *tbSair = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    QLineEdit *Edit1 = nullptr, *EditCEDes = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr;
    QToolButton *bbCE = nullptr;
    QTableWidget *DBGrid1 = nullptr;

    const QList<LinhaCRTC> &linhas() const { return m_linhas; }
    bool emEdicao() const { return m_edicao; }

    void tbBuscarClick();
    void AbrirCategoria(int categoria);
    void tbAlterarClick();
    bool tbGravarClick();
    void IncluirLinha();   // Enter in "% Dedução"
    void SairTipoCobranca();
    void LimparEntrada();

protected:
    void FormKeyPress(QObject *sender, QChar &tecla) override;
    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;
    void FormClose(QObject *sender, TAcaoFechar &acao) override;

private:
    void DefinirEdicao(bool edicao);
    void MostrarLinhas();
    int Localizar(int tc) const;
    TCriadorLookup *m_lookupTC = nullptr;
    QList<LinhaCRTC> m_linhas;
    int m_categoria = 0;
    bool m_edicao = false;
    TInstanciaJanela<TFormCRTC> m_instancia{FormCRTC, this};
};
