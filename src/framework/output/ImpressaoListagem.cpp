/*
 * Runs a listing's SELECT inside the preview window's own query, derives one grid column per
 * result field, then fills in the header and shows the window. The window is made by a registered
 * factory, so DefinirCriadorFormImpr must have run first or ImprimirListagem throws.
 */
#include "framework/output/ImpressaoListagem.h"

#include "framework/db/AcessoServidor.h"
#include "framework/output/CamposListagem.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/data/DataSet.h"
#include "framework/core/Excecao.h"
#include "framework/text/Formatos.h"
#include "framework/session/Sessao.h"

namespace {
// A function-local static is built on first use, so a factory may be registered even during static
// initialisation.
std::function<std::unique_ptr<IFormImpr>()> &criador()
{
    static std::function<std::unique_ptr<IFormImpr>()> c;
    return c;
}
} // namespace

void DefinirCriadorFormImpr(std::function<std::unique_ptr<IFormImpr>()> c) { criador() = std::move(c); }

void ImprimirListagem(TFonteDados *fonte, const QString &titulo, const QString &sqlListagem)
{
    if (!criador()) throw Excecao(QStringLiteral("A visualização de listagens não está disponível."));
    std::unique_ptr<IFormImpr> form = criador()();
    // Declared after form, so it is destroyed first: FormImpr is back to null before the window
    // goes, also when the query throws.
    struct Liberar {
        ~Liberar() { FormImpr = nullptr; }
    } liberar;
    FormImpr = form.get();

    form->limparColunas();
    TDataSet &q = form->consulta();
    q.definirSQL(sqlListagem);
    q.abrir();
    QList<TColunaGrade> colunas;
    for (TCampo *c : q.campos()) {
        TColunaGrade col;
        col.campo = c->nome();
        col.titulo = TituloCampo(fonte, c->nome());
        col.alinhamento = Qt::AlignLeft | Qt::AlignVCenter;
        const int caracteres = LarguraCampo(fonte, c->nome());
        col.largura = 7 * (caracteres > 0 ? caracteres : LarguraPadraoTipoCampo(c->tipo()));
        colunas << col;
    }
    if (!colunas.isEmpty()) {
        int outras = 0;
        for (int i = 0; i + 1 < colunas.size(); ++i) outras += colunas[i].largura;
        // The last column takes the spare width less 22 pixels but never shrinks. With a grid of
        // 800 and others of 300, a last column of 70 becomes 478; one of 490 stays 490.
        TColunaGrade &ultima = colunas.last();
        if (outras + ultima.largura < form->larguraGrade())
            ultima.largura = std::max(ultima.largura, form->larguraGrade() - outras - 22);
    }
    for (const TColunaGrade &c : colunas) form->adicionarColuna(c);

    const QString empresa = ValorTexto(SelecionarValor(QStringLiteral("Select pardes from par where parcod = :0"), EmpresaAtual));
    const QString linha2 = QStringLiteral("Listagem de ") + titulo + QStringLiteral("      ") + DataHoraServidor().toString(FormatoDataHora);
    form->definirCabecalho({QStringLiteral("%1").arg(empresa, 5), QStringLiteral("%1").arg(linha2, 5)});
    form->definirTitulo(QStringLiteral("Listagem de ") + titulo);
    form->exibirModal();
}
