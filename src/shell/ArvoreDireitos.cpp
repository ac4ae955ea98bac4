/*
 * Holds the rights tree as one flat vector of nodes, where each group is followed directly by its
 * items and the links are indexes into that vector. Montar has to run first: it fills the nodes
 * and splits the login's present rights between m_marcados, for keys the tree shows, and
 * m_foraArvore. Marks are stored by menu key, not by node, so two items with one key change
 * together. Alternar and DefinirFlags touch only m_marcados, and direitos joins both maps.
 */
#include "shell/ArvoreDireitos.h"

#include "framework/data/DataSet.h"
#include "shell/MenuArvore.h"
#include "shell/ServicoLogin.h"

namespace {
// Keeps a flag only when both sides have it: alterar and incluir asked for, under a limit of
// alterar and excluir, gives alterar alone.
DireitoMenu limitar(const DireitoMenu &d, const DireitoMenu &limite)
{
    return DireitoMenu{d.alterar && limite.alterar, d.incluir && limite.incluir, d.excluir && limite.excluir};
}
} // namespace

void TArvoreDireitos::Limpar()
{
    m_nos.clear();
    m_marcados.clear();
    m_foraArvore.clear();
    m_secretas.clear();
}

void TArvoreDireitos::Montar(const QString &login, const TLimitesConcessao &limites, bool manterForaArvore)
{
    Limpar();
    m_limites = limites;
    m_secretas = ChavesMenuSecretas();

    TDataSet menu;
    AbrirMenuArvore(menu, LoginZorvane);   // every active routine
    for (const GrupoMenuArvore &g : GruposMenuArvore(menu)) {
        const int grupo = int(m_nos.size());
        m_nos.push_back(NoArvoreDireitos{g.descricao, QString(), -1, {}});
        for (const ItemMenuArvore &i : g.itens) {
            // The child's index is the vector's size before its own push_back, so a first group
            // with two items is node 0 with filhos {1, 2}. The group is reached by index each time
            // because push_back may move the nodes.
            m_nos[grupo].filhos.push_back(int(m_nos.size()));
            m_nos.push_back(NoArvoreDireitos{i.texto(), i.chave, grupo, {}});
        }
    }

    const QHash<QString, DireitoMenu> atuais = LerPermissoesMenuLogin(login, true);
    for (auto it = atuais.cbegin(); it != atuais.cend(); ++it) {
        // Rights already held come in with their own flags; the grantor's limits are applied only
        // when an item is marked or its flags are set.
        if (noDaChave(it.key()) >= 0) m_marcados.insert(it.key(), it.value());
        else if (manterForaArvore) m_foraArvore.insert(it.key(), it.value());
    }
}

int TArvoreDireitos::noDaChave(const QString &chave) const
{
    if (chave.isEmpty()) return -1;
    for (int i = 0; i < quantidade(); ++i)
        if (!m_nos[i].grupo() && m_nos[i].chave == chave) return i;
    return -1;
}

bool TArvoreDireitos::marcado(int no) const
{
    if (no < 0 || no >= quantidade()) return false;
    const NoArvoreDireitos &n = m_nos[no];
    if (!n.grupo()) return m_marcados.contains(n.chave);
    for (int f : n.filhos)
        if (marcado(f)) return true;
    return false;
}

bool TArvoreDireitos::concedivel(int no) const
{
    if (no < 0 || no >= quantidade()) return false;
    const NoArvoreDireitos &n = m_nos[no];
    if (!n.grupo()) return !n.chave.isEmpty() && !m_secretas.contains(n.chave) && m_limites.podeConcederMenu(n.chave);
    for (int f : n.filhos)
        if (concedivel(f)) return true;
    return false;
}

DireitoMenu TArvoreDireitos::flags(int no) const
{
    if (no < 0 || no >= quantidade()) return {};
    const NoArvoreDireitos &n = m_nos[no];
    if (!n.grupo()) return m_marcados.value(n.chave);
    for (int f : n.filhos)
        if (marcado(f)) return flags(f);
    return {};
}

void TArvoreDireitos::marcarItem(int item, const DireitoMenu &flagsLista)
{
    const QString &chave = m_nos[item].chave;
    m_marcados.insert(chave, limitar(flagsLista, m_limites.flagsConcediveis(chave)));
}

bool TArvoreDireitos::Alternar(int no, const DireitoMenu &flagsLista)
{
    if (no < 0 || no >= quantidade()) return false;
    const NoArvoreDireitos &n = m_nos[no];
    if (marcado(no)) {
        if (!n.grupo()) m_marcados.remove(n.chave);
        for (int f : n.filhos) m_marcados.remove(m_nos[f].chave);
        return true;
    }
    // A group passes when at least one child can be given, so the loop below marks something
    // before true is returned.
    if (!concedivel(no)) return false;
    if (!n.grupo()) marcarItem(no, flagsLista);
    for (int f : n.filhos)
        if (concedivel(f)) marcarItem(f, flagsLista);
    return true;
}

void TArvoreDireitos::DefinirFlags(int no, const DireitoMenu &flagsLista)
{
    if (no < 0 || no >= quantidade()) return;
    const NoArvoreDireitos &n = m_nos[no];
    std::vector<int> itens = n.grupo() ? n.filhos : std::vector<int>{no};
    for (int i : itens)
        if (marcado(i) && concedivel(i)) marcarItem(i, flagsLista);
}

QHash<QString, DireitoMenu> TArvoreDireitos::direitos() const
{
    QHash<QString, DireitoMenu> d = m_foraArvore;
    // The maps share no key, since Montar keeps a key outside only when no item has it, so this
    // insert never overwrites a kept right.
    for (auto it = m_marcados.cbegin(); it != m_marcados.cend(); ++it) d.insert(it.key(), it.value());
    return d;
}
