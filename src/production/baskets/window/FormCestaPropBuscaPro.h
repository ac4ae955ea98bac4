#pragma once
// "Busca Produto": the modal product search of a basket proposal. Every sold packaging of the
// company's in-line products is a row priced under the proposal's conditions; typing on a
// column searches on it (the typed text a bound pattern, never part of the SQL), a title click
// searches and sorts on that column, Enter or a double click chooses the row, Esc leaves. The
// window flashes in the taskbar every 300 ms while it is open.
#include "production/baskets/PrecificacaoProposta.h"

#include <QDialog>
#include <vector>

class QLabel;
class QTableWidget;
class QTimer;

class TFormCestaPropBuscaPro : public QDialog {
    Q_OBJECT
public:
    explicit TFormCestaPropBuscaPro(const TCondicoesProposta &condicoes, QWidget *pai = nullptr);

    // Closes the list, rebuilds its SELECT for the searched column and reopens it with the
    // pattern.
    void Pesquisar(const QString &padrao);
    // A key typed on the grid's current column (what the grid's key handler does).
    void Teclar(QChar tecla);
    // A title click: the pattern of the typed text on that column, the list reopened, the
    // column focused.
    void ClicarTitulo(int coluna);
    // Enter or double click: a non-empty list closes with a choice.
    void Escolher();

    bool escolheu() const { return m_escolheu; }
    // The row chosen (valid when escolheu()).
    const TLinhaBuscaProposta &linhaEscolhida() const { return m_escolhida; }
    const std::vector<TLinhaBuscaProposta> &linhas() const { return m_linhas; }
    const QString &digitado() const { return m_digitado; }
    const QString &padraoAtual() const { return m_padrao; }
    int colunaPesquisada() const { return m_colunaPesquisada; }

    QTableWidget *DBGrid1 = nullptr;
    QLabel *PainelBusca = nullptr;      // "Busca por CÓDIGO:"
    QLabel *PainelDigitado = nullptr;   // the typed text

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void showEvent(QShowEvent *e) override;

private:
    void mostrarLinhas();
    void entrarColuna(int coluna);
    int colunaAtual() const;
    TCondicoesProposta m_condicoes;
    std::vector<TLinhaBuscaProposta> m_linhas;
    TLinhaBuscaProposta m_escolhida;
    QString m_digitado;
    QString m_padrao = QStringLiteral("%");
    int m_colunaPesquisada = -1;   // none yet: the first key always rewrites the SELECT
    bool m_colunaTexto = true;
    bool m_escolheu = false;
    bool m_aberta = false;
    QTimer *m_pisca = nullptr;
};
