#pragma once
// "Busca Proposta": the modal list of basket proposals of the proposal window. The last 50
// proposals by creation time, filtered by the logged user's own ("Minhas propostas"), pending
// only ("Pendente"), a reference basket and a customer (each code described on leaving it or
// chosen in its list); approved rows in green. Typing on a column searches on it (the typed
// text a bound pattern), a title click sorts by that column (descending on a second click);
// Enter or a double click chooses the proposal, Esc or "&Fechar" leaves without a choice.
#include "framework/search/FormPesquisa.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QToolButton;

class TFormCestaPropBusca : public TFormPesquisa {
    Q_OBJECT
public:
    explicit TFormCestaPropBusca(QWidget *pai = nullptr);

    // Rebuilds the list's SELECT from the filters and opens it with the pattern, on the
    // column the user searches.
    void Pesquisar(const QString &padrao);
    // The pattern of the text typed so far on the searched column ("%" when nothing is typed).
    QString padraoAtual() const;

    bool escolheu() const { return m_cbpropcod > 0; }
    int cbpropcodEscolhido() const { return m_cbpropcod; }
    // The rows listed (for whoever reads the list).
    int quantidadeLinhas() const;
    int codigoNaLinha(int linha) const;

    QLineEdit *EditCesta = nullptr, *EditCestaDes = nullptr;
    QToolButton *bbCesta = nullptr;
    QLineEdit *EditCli = nullptr, *EditCliDes = nullptr;
    QToolButton *bbCli = nullptr;
    QCheckBox *CheckMinhas = nullptr;
    QCheckBox *CheckPendente = nullptr;
    QPushButton *BtnFechar = nullptr;

protected:
    void showEvent(QShowEvent *evento) override;
    void teclaDigitada(QChar tecla) override;
    void duploClique() override;

private:
    void filtroCodigoSaiu(QLineEdit *codigo, QLineEdit *descricao, int &aplicado);
    void pesquisarTexto();
    int m_cesta = 0;
    int m_cliente = 0;
    int m_cbpropcod = 0;
    bool m_aberta = false;
};
