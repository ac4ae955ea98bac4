/*
 * Keeps a table of exclusion routines by key and runs the one a window asks for. Keys are trimmed
 * and lower-cased on the way in and on each lookup, so both sides may differ in case or outer
 * spaces. The run and the two reason queries go through LocalizarExclusao, so a key must be
 * registered before it is used.
 */
#include "sales/orders/RegistroExclusao.h"

#include "framework/db/TransacaoAtomica.h"

#include <QHash>

namespace {
QHash<QString, ManipuladorExclusao> &manipuladoresExclusao()
{
    // Built on first use, so modules may register during static initialisation in whatever order
    // they start.
    static QHash<QString, ManipuladorExclusao> tabela;
    return tabela;
}
} // namespace

void RegistrarExclusao(const QString &chave, QChar tipoMotivo, FuncaoExclusao excluir)
{
    const QString k = chave.trimmed().toLower();
    // the kind is written into the reason lookups: only a plain letter is accepted
    if (k.isEmpty() || !excluir || tipoMotivo.unicode() > 127 || !tipoMotivo.isLetter()) return;
    manipuladoresExclusao().insert(k, ManipuladorExclusao{k, tipoMotivo.toUpper(), std::move(excluir)});
}

void RemoverExclusao(const QString &chave) { manipuladoresExclusao().remove(chave.trimmed().toLower()); }

const ManipuladorExclusao *LocalizarExclusao(const QString &chave)
{
    const auto &tabela = manipuladoresExclusao();
    const auto it = tabela.constFind(chave.trimmed().toLower());
    // The pointer goes into the table itself: do not keep it across a registration or removal,
    // which can invalidate it.
    return it == tabela.constEnd() ? nullptr : &it.value();
}

void ExecutarExclusao(const QString &chave, const DocumentoExclusao &documento, int motivo, const QString &observacao, int usuario)
{
    const ManipuladorExclusao *m = LocalizarExclusao(chave);
    if (!m)
        throw ErroExclusaoSemManipulador(QStringLiteral("Não há exclusão disponível para esta tela (") + chave.trimmed().toLower()
                                         + QStringLiteral("). Nada foi excluído."));
    TTransacaoAtomica transacao;
    // If the handler throws, confirmar is not reached and its changes are not confirmed.
    m->excluir(documento, motivo, observacao, usuario);
    transacao.confirmar();
}

QString SQLDescricaoMotivo(const QString &chave)
{
    const ManipuladorExclusao *m = LocalizarExclusao(chave);
    return m ? QStringLiteral("select tmedes from tme where tmecod = :0 and tmettme='") + m->tipoMotivo + QStringLiteral("'") : QString();
}

QString SQLListaMotivos(const QString &chave)
{
    const ManipuladorExclusao *m = LocalizarExclusao(chave);
    return m ? QStringLiteral("select tmecod,tmedes from tme where tmedes like :0 and tmettme='") + m->tipoMotivo
                   + QStringLiteral("' order by tmedes;")
             : QString();
}
