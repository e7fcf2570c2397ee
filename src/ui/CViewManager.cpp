/*
 * Switches views by id and keeps a stack of those showing. Set-up registers the views and shows
 * the defaults; later, SwitchView looks a view up, TryShow decides whether the switch is allowed,
 * and ShowView updates the stack and hands the matching tweens to the tweener. The tweener's
 * callback then reports the end and hides a departing view, so the frame update must keep running
 * for transitions to finish. Views and listeners sit behind live references, as they may go before
 * the manager does.
 */
#include "src/ui/CViewManager.h"

#include <algorithm>

#include "platform/services/Log.h"
#include "src/util/Strings.h"

namespace quorvane::ui {

CViewManager::CViewManager(tween::TweenerType transitionType, bool isStackable, std::string showTweenId,
                           std::string hideTweenId)
    : m_tweener(transitionType),
      m_isStackable(isStackable),
      m_showTweenId(std::move(showTweenId)),
      m_hideTweenId(std::move(hideTweenId)) {}

void CViewManager::AddView(IView& view, bool isDefault) {
    const std::string& viewId = view.ViewData().m_viewId;
    if (FindView(viewId)) {
        platform::LogError("view manager: a view with id \"" + viewId + "\" is already registered");
        return;
    }
    m_views.push_back({viewId, platform::LiveRef<IView>(&view), isDefault});
    // Reached only past the duplicate check, so the tweens of a refused view are not set up here.
    for (tween::ITween* tween : view.Tweens()) tween->Setup();
}

void CViewManager::AddViewListener(IViewListener& listener) {
    const bool known =
        std::any_of(m_viewListeners.begin(), m_viewListeners.end(),
                    [&](const platform::LiveRef<IViewListener>& l) { return l.Address() == &listener; });
    if (!known) m_viewListeners.emplace_back(&listener);
}

void CViewManager::SetupViewComponents(core::ISceneStarter& sceneStarter,
                                       const std::vector<IViewComponent*>& components) {
    for (IViewComponent* component : components) {
        if (component) component->Setup(sceneStarter, *this);
    }
    StartView();
}

void CViewManager::StartView() {
    // Goes by index because showing a view can call listeners, and one that adds a view would
    // invalidate iterators.
    for (size_t i = 0; i < m_views.size(); ++i) {
        IView* view = m_views[i].view.Get();
        if (!view) continue;
        if (m_views[i].isDefault)
            ShowView(*view, true);
        else
            view->SetVisible(false);
    }
}

bool CViewManager::SwitchView(const std::string& viewId, bool flag) {
    IView* view = FindView(viewId);
    return view && TryShow(*view, flag);
}

void CViewManager::OnSwitchedView(const std::string& viewId, ViewState state) {
    // On a copy: a listener may add listeners, which hear from the next switch on.
    const std::vector<platform::LiveRef<IViewListener>> calling = m_viewListeners;
    for (const platform::LiveRef<IViewListener>& entry : calling) {
        if (IViewListener* listener = entry.Get()) listener->OnChangeVisibility(viewId, state);
    }
}

IView* CViewManager::FindView(std::string_view viewId) const {
    for (const RegisteredView& entry : m_views) {
        if (entry.id == viewId) return entry.view.Get();
    }
    return nullptr;
}

bool CViewManager::TryShow(IView& view, bool flag) {
    // A view already in the wanted state counts as a refusal: the caller gets false and no
    // listener is told.
    if (view.Visible() == flag) return false;
    if (IsTransitioning() && !m_isStackable) return false;
    // The old top leaves the stack before the new view is pushed: with A showing, a switch to B
    // takes the stack from A through empty to B.
    if (flag && !m_isStackable) {
        if (IView* top = TopShowing()) ShowView(*top, false);
    }
    ShowView(view, flag);
    return true;
}

void CViewManager::ShowView(IView& view, bool flag) {
    const std::string& tweenId = flag ? m_showTweenId : m_hideTweenId;
    std::vector<tween::ITween*> transition;
    for (tween::ITween* tween : view.Tweens()) {
        if (util::IsEqual(tween->TweenId(), tweenId)) transition.push_back(tween);
    }
    // The stack changes at once rather than when the tweens end, so TopShowing already gives the
    // new state during a transition.
    if (flag)
        m_showings.emplace_back(&view);
    else
        RemoveShowing(view);
    if (transition.empty()) {
        view.SetVisible(flag);
        return;
    }
    // A view has to be on for its show tweens to be seen; one being hidden stays on until the
    // callback below.
    if (flag) view.SetVisible(true);
    const std::string viewId = view.ViewData().m_viewId;
    OnSwitchedView(viewId, flag ? ViewState::WillAppear : ViewState::WillDisappear);
    // The callback runs later, when the view may be gone, so it keeps its own copy of the id and a
    // live reference. DidDisappear goes out before the object is switched off.
    m_tweener.PlayOnly(transition, [this, viewId, flag, held = platform::LiveRef<IView>(&view)] {
        OnSwitchedView(viewId, flag ? ViewState::DidAppear : ViewState::DidDisappear);
        if (IView* shown = held.Get(); shown && !flag) shown->SetVisible(false);
    });
}

void CViewManager::RemoveShowing(const IView& view) {
    const auto entry = std::find_if(m_showings.rbegin(), m_showings.rend(),
                                    [&](const platform::LiveRef<IView>& v) { return v.Address() == &view; });
    // A reverse iterator's base is one past its element, hence the step. In a stack of A, B, A, C,
    // hiding A finds index 2, and the stepped base is index 2 as well.
    if (entry != m_showings.rend()) m_showings.erase(std::next(entry).base());
}

IView* CViewManager::TopShowing() {
    while (!m_showings.empty() && !m_showings.back().Get()) m_showings.pop_back();
    return m_showings.empty() ? nullptr : m_showings.back().Get();
}

}  // namespace quorvane::ui
