/*
 * Carries a product held in a shared TDMProduto through its edit, whose state lives in the
 * module's Edicao, and guards its saves. Each Gravar returns at once outside an edit and then runs
 * its checks in order; one that throws ends the save before salvar is reached. salvar writes
 * through ServicoProduto and then reopens the product, so the module goes on from the stored
 * record. The conversions near the top translate between type letters, ordinals and combo items.
 */
#include "registers/products/retail/ServicoCRUDProduto.h"

#include "framework/db/ControleTransacao.h"
#include "framework/session/Sessao.h"
#include "framework/text/ConversaoValores.h"
#include "registers/products/retail/DMProduto.h"

namespace {

// Letters and ordinals are paired by position, so both lists must keep the same order and length.
const QStringList kLetrasTipoProduto = {QStringLiteral("P"), QStringLiteral("A")};
const QVariantList kOrdinaisTipoProduto = {0, 1};

// Stops at the first field that fails; text made only of blanks counts as empty. The second
// argument of the exception names the field refused.
void validarEmbalagemVarejo(const EmbalagemProduto &e)
{
    if (e.uvedes.trimmed().isEmpty())
        throw ExcecaoCampoProduto(QStringLiteral("É obrigatório o preenchimento do campo \"Descrição\""), QStringLiteral("uvedes"));
    if (e.uveun.trimmed().isEmpty())
        throw ExcecaoCampoProduto(QStringLiteral("É obrigatório o preenchimento do campo \"UN\""), QStringLiteral("uveun"));
    if (e.uvemult <= Decimal(0)) throw ExcecaoCampoProduto(QStringLiteral("Informe um Multiplicador maior que zero."), QStringLiteral("uvemult"));
    if (e.uvedivunit <= Decimal(0))
        throw ExcecaoCampoProduto(QStringLiteral("Informe o divisor (P/conversão em unitário)."), QStringLiteral("uvedivunit"));
}

} // namespace

QString TipoEmbalagemParaTexto(int tipo) { return ConverterValorParaTexto(tipo, kLetrasTipoProduto, kOrdinaisTipoProduto); }
QString TipoFornecedorParaTexto(int tipo) { return ConverterValorParaTexto(tipo, kLetrasTipoProduto, kOrdinaisTipoProduto); }

// A result of 0 is also the ordinal of "P", so only ok tells an unknown letter apart: " A " gives
// 1 and true, "X" gives 0 and false.
int TextoParaTipoFornecedor(const QString &letra, bool *ok)
{
    bool achou = false;
    const QVariant v = ConverterTextoParaValor(letra.trimmed(), kLetrasTipoProduto, kOrdinaisTipoProduto, &achou);
    if (ok) *ok = achou;
    return achou ? v.toInt() : 0;
}

int TipoFornecedorParaInteiro(int tipo) { return ConverterValorParaInteiro(tipo, {0, 1}, kOrdinaisTipoProduto); }

int InteiroParaTipoFornecedor(int inteiro, bool *ok)
{
    bool achou = false;
    const QVariant v = ConverterInteiroParaValor(inteiro, {0, 1}, kOrdinaisTipoProduto, &achou);
    if (ok) *ok = achou;
    return achou ? v.toInt() : 0;
}

// Blanks and case are ignored and an empty kind counts as a percentage: "" and " p " give 0, "A"
// and "V" give 1.
int TipoValorParaItem(const QString &letra)
{
    const QString l = letra.trimmed().toUpper();
    return l.isEmpty() || l == QLatin1String("P") ? 0 : 1;
}

// Not an exact inverse of TipoValorParaItem: a stored "A" is read as item 1 and goes back as "V".
QString ItemParaTipoValor(int item) { return item == 1 ? QStringLiteral("V") : QStringLiteral("P"); }

// ---------------------------------------------------------------- base

QString TServicoProdutoBase::SQLPesquisa()
{
    // The inner joins leave out a product without a brand row, while the left joins keep one that
    // has no principal packaging or supplier. arg fills only %1; :0 stays for the caller to bind.
    return QStringLiteral(
               "select procod, prodes as descricao, u.uvedes as Embalagem, marcasdes as Marca, proref as Ref, proncm as NCM, "
               " f.fpecodproforn as Cod_Fornecedor, u.uvecodbar as Cod_Barras "
               "from pro join est on estprocod = procod join marcas on promarcascod = marcascod "
               "left join uve u on u.uveprocod = procod and u.uvetipo = 'P' "
               "left join fpe f on f.fpeprocod = procod and f.fpeempparcod = estempparcod and f.fpetipo = 'P' "
               "where estempparcod = %1 and prodes like :0 order by prodes")
        .arg(EmpresaAtual);   // the logged company: a number of the session, never typed
}

void TServicoProdutoBase::Abrir(int procod) { m_dm.Edicao.Abrir(procod); }

void TServicoProdutoBase::Alterar() { m_dm.Edicao.Alterar(); }

void TServicoProdutoBase::Cancelar() { m_dm.Edicao.Cancelar(); }

void TServicoProdutoBase::salvar(bool todasEmpresas)
{
    // Working on a copy means that when Salvar throws, the reopening below is skipped and the edit
    // goes on.
    Produto p = m_dm.produto();   // what was typed stays in the module until the commit
    p.fornecedoresTodasEmpresas = todasEmpresas;
    ServicoProduto::Salvar(p, m_dm.Edicao.carregado());
    m_dm.Edicao.Abrir(p.procod);
}

// ---------------------------------------------------------------- retail register

void TServicoCRUDProduto::Novo()
{
    m_dm.Edicao.Novo();
}

void TServicoCRUDProduto::Duplicar()
{
    // Code and description are read first, because the copy is made in the same module that holds
    // the source. "ARROZ" becomes "ARROZ - COPIA".
    const int origem = m_dm.produto().procod;
    const QString descricao = m_dm.produto().prodes;
    m_dm.Edicao.Duplicar(origem);
    Produto &p = m_dm.produto();
    p.prodes = descricao.trimmed() + QStringLiteral(" - COPIA");
    // the copy keeps the source's code until the user clears it or types a free one: saved as
    // it is, the code check refuses it
    p.procod = origem;
    for (FornecedorProduto &f : p.fornecedores) f.valores.reset();
}

void TServicoCRUDProduto::Gravar()
{
    if (!m_dm.Edicao.editando()) return;
    const EmbalagemProduto *principal = m_dm.EmbalagemPrincipal();
    if (!principal) throw ExcecaoCampoProduto(QStringLiteral("É necessário pelo menos uma embalagem principal."), QStringLiteral("uvedes"));
    if (m_dm.produto().fornecedores.isEmpty())
        throw ExcecaoCampoProduto(QStringLiteral("Informe pelo menos um fornecedor para este produto."), QStringLiteral("fpeforparcod"));
    m_dm.ValidarCodigoBarras(*principal);
    validarEmbalagemVarejo(*principal);
    // The list may hold alternative links alone, so the principal one is checked only when found.
    if (const FornecedorProduto *f = m_dm.FornecedorPrincipal()) m_dm.ValidarFornecedor(*f, false);
    m_dm.ValidarProduto();
    // Only this register passes true; the companion windows pass false and leave the other
    // companies' supplier links out.
    salvar(true);
}

void TServicoCRUDProduto::Excluir() { m_dm.Edicao.Excluir(); }

// ---------------------------------------------------------------- alternative packagings and suppliers

void TServicoCRUDProdutoUVE::Gravar()
{
    if (!m_dm.Edicao.editando()) return;
    const QList<EmbalagemProduto> alternativas = m_dm.FiltrarEmbalagens(QStringLiteral("A"));
    if (alternativas.isEmpty())
        throw ExcecaoCampoProduto(QStringLiteral("Informe a(s) embalagem(s) Alternativas deste produto."), QStringLiteral("uvedes"));
    // All the alternatives are checked before anything is written, so one bad row holds back the
    // whole save.
    for (const EmbalagemProduto &e : alternativas) {
        m_dm.ValidarCodigoBarras(e);
        validarEmbalagemVarejo(e);
    }
    m_dm.ValidarProduto();
    salvar(false);
}

void TServicoCRUDProdutoFPE::Gravar()
{
    if (!m_dm.Edicao.editando()) return;
    const QList<FornecedorProduto> alternativos = m_dm.FiltrarFornecedores(QStringLiteral("A"));
    if (alternativos.isEmpty())
        throw ExcecaoCampoProduto(QStringLiteral("Informe o(s) fornecedor(s) Alternativo(s) deste produto."), QStringLiteral("fpeforparcod"));
    for (const FornecedorProduto &f : alternativos) m_dm.ValidarFornecedor(f, false);
    m_dm.ValidarProduto();
    salvar(false);
}
